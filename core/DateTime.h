#pragma once
// A calendar date with a time of day, and the small pattern language that
// names screenshots ("YYYY-MM-DD HHNNSS screenshot.png").
#include <string>

struct TDateTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;

  static TDateTime Create() { return {}; }
  void Set_DateCurrent();
  void Set_TimeCurrent();
  void Set_DateTimeCurrent();
};

// Replaces runs of Y, M, D, H, N, S in the pattern; other characters pass.
std::string Get_String(const TDateTime& when, const std::string& pattern);
// The number exactly `width` characters wide: zero-padded, or its last digits.
std::string Get_String_Parser_Formater(int number, int width);
