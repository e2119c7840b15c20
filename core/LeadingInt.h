#pragma once
// The number a text field starts with, read the forgiving way the game's text
// files have always been read.
#include <string_view>

// Leading blanks (spaces, tabs) and a sign, then digits up to the first other
// character; 0 without digits; saturated to the int range.
int LeadingInt(std::string_view text);
