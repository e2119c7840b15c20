/*
 * Checks that Get_String fills the letter runs of a pattern from a TDateTime, and that
 * Get_String_Parser_Formater makes a number exactly the given width.
 */
#include <gtest/gtest.h>

#include "core/DateTime.h"

TEST(DateTime, PatternsFormatTheirRuns) {
  TDateTime t;
  t.Year = 2008;
  t.Month = 3;
  t.Day = 5;
  t.Hour = 9;
  t.Minute = 4;
  t.Second = 7;
  struct Case {
    const char* pattern;
    const char* expected;
  };
  // A run of unsupported length, such as YYY or HHH, gives nothing. Text without tokens passes
  // through unchanged.
  const Case cases[] = {
      {"YYYY-MM-DD HHNNSS screenshot.png", "2008-03-05 090407 screenshot.png"},
      {"D/M/YY", "5/3/08"},
      {"YYY", ""},
      {"no tokens here", "no tokens here"},
      {"", ""},
      {"H:N:S", "9:4:7"},
      {"HHH", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Get_String(t, c.pattern), c.expected) << c.pattern;
}

TEST(DateTime, NumbersAreMadeExactlyTheWidth) {
  // A number wider than the width keeps only its last digits: four digits at width 2 keep two.
  EXPECT_EQ(Get_String_Parser_Formater(2008, 2), "08");
  EXPECT_EQ(Get_String_Parser_Formater(7, 3), "007");
  EXPECT_EQ(Get_String_Parser_Formater(123, 3), "123");
}
