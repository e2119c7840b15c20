/*
 * Checks two packed colours one channel at a time. NearRgb(0x808080, 0x828282) passes, while
 * 0x808080 against 0x838080 fails by 3 in red.
 */
#include "Canvas.h"

#include <cstdio>
#include <cstdlib>

::testing::AssertionResult NearRgb(uint32_t actual, uint32_t expected, int tol) {
  for (int shift : {16, 8, 0}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tol) {
      char text[80];
      // Alpha is masked off in the message.
      std::snprintf(text, sizeof text, "got %06X, expected %06X (tolerance %d)", actual & 0xFFFFFFu,
                    expected & 0xFFFFFFu, tol);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}
