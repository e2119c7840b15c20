// The test programs' main: every test runs without a display or a sound
// card, and finds the game's program folder, whether ctest or a developer
// starts it.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("GLIMMER_CONTENT_DIR", GLIMMER_TEST_CONTENT_DIR, 0);
  setenv("GLIMMER_BINARY", GLIMMER_TEST_BINARY, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
