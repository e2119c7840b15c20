#include <cstdio>
int main() { std::puts("Glimmer"); return 0; }
