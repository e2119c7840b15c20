/*
 * Reads the local clock into a TDateTime, and renders one through a pattern where each run of a
 * letter picks a field and the run's length picks its width.
 */
#include "core/DateTime.h"

#include "platform/System.h"

void TDateTime::Set_DateCurrent() {
  auto now = platform::NowLocal();
  Day = now.day;
  Month = now.month;
  Year = now.year;
}

void TDateTime::Set_TimeCurrent() {
  auto now = platform::NowLocal();
  Hour = now.hour;
  Minute = now.minute;
  Second = now.second;
}

void TDateTime::Set_DateTimeCurrent() {
  Set_DateCurrent();
  Set_TimeCurrent();
}

std::string Get_String_Parser_Formater(int number, int width) {
  std::string digits = std::to_string(number);
  // A width of zero or less gives an empty string. For example, (7,2) gives "07" and (2024,2)
  // gives "24".
  if (width <= 0) return "";
  const size_t w = static_cast<size_t>(width);
  if (digits.size() < w) return std::string(w - digits.size(), '0') + digits;
  return digits.substr(digits.size() - w);
}

std::string Get_String(const TDateTime& when, const std::string& pattern) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    int value = -1;
    switch (c) {
      case 'Y':
        // The year appears only for runs of 2 or 4. A run of any other length drops it from the
        // output.
        if (run == 2 || run == 4) out += Get_String_Parser_Formater(when.Year, static_cast<int>(run));
        break;
      case 'M': value = when.Month; break;
      case 'D': value = when.Day; break;
      case 'H': value = when.Hour; break;
      case 'N': value = when.Minute; break;
      case 'S': value = when.Second; break;
      // Any other character is copied as many times as it repeats, so "--" stays "--".
      default: out.append(run, c); break;
    }
    // A run of 3 or more of M, D, H, N or S prints nothing. With month 6, "M" gives "6" and "MM"
    // gives "06".
    if (value >= 0) {
      if (run == 1) out += std::to_string(value);
      else if (run == 2) out += Get_String_Parser_Formater(value, 2);
    }
    i += run;
  }
  return out;
}
