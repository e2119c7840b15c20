/*
 * Turns a text script of timed input lines into a time-sorted list of TimedEvent for the headless
 * platform. Each line reads "<ms> <action> ...", where '#' starts a comment. ParseScript checks
 * the words with ParseInt and the name lookups. Some actions become several events: a key or pad
 * press becomes a down and an up, and a click becomes a move, a down and an up. At the first bad
 * line parsing stops, `error` gets the line number and `out` is left unchanged.
 */
#include "platform/headless/Script.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "platform/Gamepad.h"

namespace platform::headless {

namespace {

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative char
  // values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Accepts only an optional sign followed by digits, unlike std::stoll alone, which would allow
// leading spaces and trailing text. So "12ms", "-" and "" fail. Overflow makes stoll throw, which
// is turned into false.
bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t j = i; j < s.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(s[j]))) return false;
  try {
    out = std::stoll(s);
  } catch (...) {
    return false;
  }
  return true;
}

// When a key or pad button line goes down and up: "down" and "up" at the
// line's time, "press" down then up after an optional hold (50 ms). False
// when the hold is not a number; `bad` then holds it.
struct PressTimes {
  bool down = false, up = false;
  uint64_t downAt = 0, upAt = 0;
};

bool ReadPress(std::istringstream& words, const std::string& sub, uint64_t at, PressTimes& out, std::string& bad) {
  long long holdMs = 50;
  // Only "press" reads a hold; with no further word the 50 ms default stays and `bad` stays empty.
  if (sub == "press" && words >> bad && !ParseInt(bad, holdMs)) return false;
  out.down = sub != "up";
  out.downAt = at;
  out.up = sub != "down";
  // A negative hold is clamped to 0, so the up lands at the down's time. For example, "100 key A
  // press 200" gives down at 100 and up at 300.
  out.upAt = sub == "press" ? at + static_cast<uint64_t>(std::max(0LL, holdMs)) : at;
  return true;
}

// UTF-8 text to code points (invalid bytes are taken as Latin-1).
std::vector<uint32_t> CodePoints(const std::string& s) {
  std::vector<uint32_t> cps;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte sets how many continuation bytes follow, and the mask keeps its payload bits.
    // For example, C3 A9 gives extra 1, cp 0x03, then (0x03 << 6) | 0x29 = 0xE9. A stray
    // continuation byte has extra 0 and passes through as its own value.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    // A sequence cut off by the end of the string falls back to taking the lead byte alone.
    bool ok = i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok) {
      cps.push_back(c);
      i += 1;
    } else {
      cps.push_back(cp);
      i += static_cast<size_t>(extra) + 1;
    }
  }
  return cps;
}

}  // namespace

// Names are matched case-insensitively. The table is checked first, then a single letter
// (uppercased), a single digit (its character code), F1 to F12 (112 to 123), and finally a bare
// number from 0 to 255 used as the raw code. Anything else gives -1. A lone "f" is the letter F,
// because the single-letter test runs before the F-key test.
int KeyCodeFromName(const std::string& rawName) {
  static const std::map<std::string, int> named = {
      {"backspace", 8},  {"tab", 9},       {"enter", 13},   {"return", 13}, {"escape", 27},
      {"esc", 27},       {"space", 32},    {"left", 37},    {"up", 38},     {"right", 39},
      {"down", 40},      {"lshift", 160},  {"rshift", 161}, {"shift", 160}, {"lctrl", 162},
      {"rctrl", 163},    {"ctrl", 162},    {"lalt", 164},   {"ralt", 165},  {"alt", 164},
      {"equals", 187},   {"minus", 189},   {"delete", 46},  {"home", 36},   {"end", 35},
  };
  std::string name = Lower(rawName);
  if (auto it = named.find(name); it != named.end()) return it->second;
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) return std::toupper(name[0]);
  if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) return name[0];
  if (name.size() >= 2 && name[0] == 'f') {
    long long n = 0;
    if (ParseInt(name.substr(1), n) && n >= 1 && n <= 12) return 111 + static_cast<int>(n);
  }
  long long code = 0;
  if (ParseInt(name, code) && code >= 0 && code <= 255) return static_cast<int>(code);
  return -1;
}

bool ParseScript(const std::string& text, std::vector<TimedEvent>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  std::vector<TimedEvent> events;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // Strips the carriage return left by CRLF line endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t hash = line.find('#');
    std::string body = line;
    // A '#' inside a quoted text is part of the text.
    size_t quote = line.find('"');
    // The line is cut at '#' only when no quote comes before it, so a '#' after the first quote is
    // kept.
    if (hash != std::string::npos && (quote == std::string::npos || hash < quote)) body = line.substr(0, hash);
    std::istringstream words(body);
    std::string timeWord, verb;
    // Blank and comment-only lines are skipped but still counted, so error line numbers match the
    // file.
    if (!(words >> timeWord)) continue;
    long long at = 0;
    if (!ParseInt(timeWord, at) || at < 0) return fail("expected a time in milliseconds, got '" + timeWord + "'");
    if (!(words >> verb)) return fail("missing action");
    verb = Lower(verb);
    TimedEvent te;
    te.atMs = static_cast<uint64_t>(at);
    auto needInt = [&](long long& v, const char* what) {
      std::string w;
      if (!(words >> w) || !ParseInt(w, v)) return false;
      (void)what;
      return true;
    };
    if (verb == "key" || verb == "keydown" || verb == "keyup") {
      std::string sub, name;
      if (verb == "key") {
        if (!(words >> sub)) return fail("key needs down, up or press");
        sub = Lower(sub);
        // A word other than down, up or press is taken as the key name with an implied press, so
        // "key A" equals "key press A".
        if (sub != "down" && sub != "up" && sub != "press") {  // "key A" means a press
          name = sub;
          sub = "press";
        }
      } else {
        sub = verb == "keydown" ? "down" : "up";
      }
      if (name.empty() && !(words >> name)) return fail("key needs a key name");
      int code = KeyCodeFromName(name);
      if (code < 0) return fail("unknown key '" + name + "'");
      PressTimes times;
      std::string bad;
      if (!ReadPress(words, sub, te.atMs, times, bad)) return fail("bad hold time '" + bad + "'");
      auto push = [&](EventKind kind, uint64_t t) {
        TimedEvent e;
        e.atMs = t;
        e.event.kind = kind;
        e.event.key = code;
        events.push_back(e);
        // Backspace, Enter and Escape also reach the typed-character queue.
        if (kind == EventKind::KeyDown && (code == 8 || code == 13 || code == 27)) {
          TimedEvent c;
          c.atMs = t;
          c.event.kind = EventKind::Char;
          c.event.ch = static_cast<uint32_t>(code);
          events.push_back(c);
        }
      };
      if (times.down) push(EventKind::KeyDown, times.downAt);
      if (times.up) push(EventKind::KeyUp, times.upAt);
      continue;
    }
    if (verb == "text") {
      // The text runs from the first to the last quote on the line, so inner quotes are kept; a
      // single quote alone fails.
      size_t q1 = body.find('"');
      size_t q2 = body.rfind('"');
      if (q1 == std::string::npos || q2 == q1) return fail("text needs a quoted string");
      for (uint32_t cp : CodePoints(body.substr(q1 + 1, q2 - q1 - 1))) {
        // Every character shares the line's time, and the stable sort keeps them in typed order.
        TimedEvent c = te;
        c.event.kind = EventKind::Char;
        c.event.ch = cp;
        events.push_back(c);
      }
      continue;
    }
    if (verb == "mouse" || verb == "click") {
      // "click x y [button]" is shorthand for "mouse click x y [button]". The button is optional
      // and defaults to 1.
      std::string sub = "click";
      if (verb == "mouse" && !(words >> sub)) return fail("mouse needs move, down, up, click or wheel");
      sub = Lower(sub);
      long long x = 0, y = 0, button = 1;
      if (sub == "move" || sub == "click") {
        if (!needInt(x, "x") || !needInt(y, "y")) return fail("mouse " + sub + " needs x and y");
        TimedEvent m = te;
        m.event.kind = EventKind::MouseMove;
        m.event.x = static_cast<int>(x);
        m.event.y = static_cast<int>(y);
        events.push_back(m);
        if (sub == "move") continue;
        std::string w;
        if (words >> w && !ParseInt(w, button)) return fail("bad button '" + w + "'");
        if (button < 1 || button > 3) return fail("mouse buttons are 1, 2 and 3");
        TimedEvent d = m;
        d.event.kind = EventKind::MouseDown;
        d.event.button = static_cast<int>(button);
        events.push_back(d);
        TimedEvent u = d;
        // The release comes 50 ms after the press at the same position.
        u.atMs += 50;
        u.event.kind = EventKind::MouseUp;
        events.push_back(u);
        continue;
      }
      if (sub == "down" || sub == "up") {
        std::string w;
        if (words >> w && !ParseInt(w, button)) return fail("bad button '" + w + "'");
        if (button < 1 || button > 3) return fail("mouse buttons are 1, 2 and 3");
        TimedEvent d = te;
        d.event.kind = sub == "down" ? EventKind::MouseDown : EventKind::MouseUp;
        d.event.button = static_cast<int>(button);
        d.event.x = -1;   // keeps the current position
        events.push_back(d);
        continue;
      }
      if (sub == "wheel") {
        long long notches = 0;
        if (!needInt(notches, "notches")) return fail("mouse wheel needs a number of notches");
        TimedEvent w = te;
        w.event.kind = EventKind::MouseWheel;
        // Each notch is scaled by 120, so -2 notches become -240.
        w.event.wheel = static_cast<int>(notches * 120);
        events.push_back(w);
        continue;
      }
      return fail("unknown mouse action '" + sub + "'");
    }
    if (verb == "pad") {
      std::string sub;
      if (!(words >> sub)) return fail("pad needs press, down, up, axis, added or removed");
      sub = Lower(sub);
      if (sub == "added" || sub == "removed") {
        te.event.kind = sub == "added" ? EventKind::PadAdded : EventKind::PadRemoved;
        events.push_back(te);
        continue;
      }
      if (sub == "axis") {
        std::string name;
        long long value = 0;
        if (!(words >> name)) return fail("pad axis needs an axis and a value");
        const int axis = PadAxisFromName(name);
        // A negative result from the name lookup means the axis name is unknown.
        if (axis < 0) return fail("unknown pad axis '" + name + "'");
        if (!needInt(value, "value") || value < -32768 || value > 32767)
          return fail("pad axis needs a value from -32768 to 32767");
        te.event.kind = EventKind::PadAxis;
        te.event.pad = axis;
        te.event.value = static_cast<int>(value);
        events.push_back(te);
        continue;
      }
      if (sub != "press" && sub != "down" && sub != "up") return fail("unknown pad action '" + sub + "'");
      std::string name;
      if (!(words >> name)) return fail("pad " + sub + " needs a button name");
      const int button = PadButtonFromName(name);
      if (button < 0) return fail("unknown pad button '" + name + "'");
      PressTimes times;
      std::string bad;
      if (!ReadPress(words, sub, te.atMs, times, bad)) return fail("bad hold time '" + bad + "'");
      auto push = [&](EventKind kind, uint64_t t) {
        TimedEvent e;
        e.atMs = t;
        e.event.kind = kind;
        e.event.pad = button;
        events.push_back(e);
      };
      if (times.down) push(EventKind::PadButtonDown, times.downAt);
      if (times.up) push(EventKind::PadButtonUp, times.upAt);
      continue;
    }
    if (verb == "focus") {
      std::string sub;
      // A missing word leaves `sub` empty, which fails the check below.
      words >> sub;
      sub = Lower(sub);
      if (sub != "lost" && sub != "gained") return fail("focus needs lost or gained");
      te.event.kind = sub == "lost" ? EventKind::FocusLost : EventKind::FocusGained;
      events.push_back(te);
      continue;
    }
    if (verb == "close") {
      te.event.kind = EventKind::Close;
      events.push_back(te);
      continue;
    }
    if (verb == "screenshot") {
      std::string file;
      if (!(words >> file)) return fail("screenshot needs a file name");
      // Only the time and the file name are set; the event's kind is left as constructed.
      te.screenshot = file;
      events.push_back(te);
      continue;
    }
    return fail("unknown action '" + verb + "'");
  }
  // The stable sort keeps events with equal times in the order they were written, so a zero-hold
  // press still puts its down before its up.
  std::stable_sort(events.begin(), events.end(),
                   [](const TimedEvent& a, const TimedEvent& b) { return a.atMs < b.atMs; });
  // `out` is replaced only here, after every line has parsed.
  out = std::move(events);
  return true;
}

}  // namespace platform::headless
