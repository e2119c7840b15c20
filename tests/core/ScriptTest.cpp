/*
 * Checks ParseScript, which turns the text script of a headless run into a list of TimedEvent.
 * Each line is a time in milliseconds, an action and its arguments, and lines starting with # are
 * comments. One line can become several events, some placed at later times, and the result comes
 * out in time order. A bad line makes the parse fail with an error that starts with "line N:". A
 * screenshot line gives an entry whose screenshot field is set instead of an input event.
 */
#include <gtest/gtest.h>

#include "platform/headless/Script.h"

using platform::EventKind;
using platform::headless::ParseScript;
using platform::headless::TimedEvent;

TEST(HeadlessScript, ActionsBecomeTimedEvents) {
  std::vector<TimedEvent> events;
  std::string error;
  // "key press" gives KeyDown and Char at its time and KeyUp 50 ms later. "key down" and "key up"
  // give one event each, and key names match in any case (Left, left). Quoted text gives one Char
  // per character, so "Zoë" gives three. "click" gives MouseMove and MouseDown, then MouseUp 50 ms
  // later.
  ASSERT_TRUE(ParseScript("# comment\n"
                          "100 key press Escape\n"
                          "200 key down Left\n"
                          "300 key up left\n"
                          "400 text \"Zoë\"\n"
                          "500 click 10 20\n"
                          "600 focus lost\n"
                          "700 close\n"
                          "800 screenshot shot.png\n",
                          events, error))
      << error;
  std::vector<std::pair<uint64_t, EventKind>> got;
  // Screenshot entries are recorded as None so that the whole list can be compared with one vector
  // of pairs.
  for (const auto& e : events) got.emplace_back(e.atMs, e.screenshot.empty() ? e.event.kind : EventKind::None);
  const std::vector<std::pair<uint64_t, EventKind>> want = {
      {100, EventKind::KeyDown},   {100, EventKind::Char},     {150, EventKind::KeyUp},
      {200, EventKind::KeyDown},   {300, EventKind::KeyUp},    {400, EventKind::Char},
      {400, EventKind::Char},      {400, EventKind::Char},     {500, EventKind::MouseMove},
      {500, EventKind::MouseDown}, {550, EventKind::MouseUp},  {600, EventKind::FocusLost},
      {700, EventKind::Close},     {800, EventKind::None},
  };
  EXPECT_EQ(got, want);
  // Both the KeyDown and the Char of "key press Escape" carry 27, the first as key and the second
  // as ch.
  EXPECT_EQ(events[0].event.key, 27);
  EXPECT_EQ(events[1].event.ch, 27u);
  EXPECT_EQ(events[7].event.ch, 0xEBu);   // ë
}

TEST(HeadlessScript, BadLinesNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"abc key A", "line 1: expected a time"},
      {"10 key down Nope", "line 1: unknown key"},
      {"\n10 jump", "line 2: unknown action"},
      {"10 click 5", "line 1: mouse click needs x and y"},
      {"10 click 5 5 9", "line 1: mouse buttons are 1, 2 and 3"},
      {"10 text no quotes", "line 1: text needs a quoted string"},
      {"-5 close", "line 1: expected a time"},
  };
  for (const auto& [script, message] : cases) {
    std::vector<TimedEvent> events;
    std::string error;
    EXPECT_FALSE(ParseScript(script, events, error)) << script;
    // rfind(message, 0) == 0 checks that message is a prefix of error, so text after the prefix
    // may differ.
    EXPECT_EQ(error.rfind(message, 0), 0u) << script << " gave " << error;
  }
}

TEST(HeadlessScript, PadLinesBecomePadEvents) {
  std::vector<TimedEvent> events;
  std::string error;
  // "pad press" gives the down and then the up 50 ms later, unless a hold time follows.
  // RightShoulder's 120 puts its up at 820, after PadRemoved at 800, which shows the events are
  // ordered by time. Button and axis names match in any case, and added and removed carry pad 0.
  ASSERT_TRUE(ParseScript("100 pad added\n"
                          "200 pad press A\n"
                          "300 pad down left\n"
                          "400 pad up Left\n"
                          "500 pad axis leftx 20000\n"
                          "600 pad axis LeftY -32768\n"
                          "700 pad press RightShoulder 120\n"
                          "800 pad removed\n",
                          events, error))
      << error;
  struct Want {
    uint64_t at;
    EventKind kind;
    int pad;
    int value;
  };
  const Want want[] = {
      {100, EventKind::PadAdded, 0, 0},
      {200, EventKind::PadButtonDown, static_cast<int>(platform::PadButton::A), 0},
      {250, EventKind::PadButtonUp, static_cast<int>(platform::PadButton::A), 0},
      {300, EventKind::PadButtonDown, static_cast<int>(platform::PadButton::DpadLeft), 0},
      {400, EventKind::PadButtonUp, static_cast<int>(platform::PadButton::DpadLeft), 0},
      {500, EventKind::PadAxis, static_cast<int>(platform::PadAxis::LeftX), 20000},
      {600, EventKind::PadAxis, static_cast<int>(platform::PadAxis::LeftY), -32768},
      {700, EventKind::PadButtonDown, static_cast<int>(platform::PadButton::RightShoulder), 0},
      {800, EventKind::PadRemoved, 0, 0},
      {820, EventKind::PadButtonUp, static_cast<int>(platform::PadButton::RightShoulder), 0},
  };
  // An exact count, so any extra event the parser emits fails the test.
  ASSERT_EQ(events.size(), std::size(want));
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].atMs, want[i].at);
    EXPECT_EQ(events[i].event.kind, want[i].kind);
    EXPECT_EQ(events[i].event.pad, want[i].pad);
    EXPECT_EQ(events[i].event.value, want[i].value);
  }
}

TEST(HeadlessScript, BadPadLinesNameTheirLine) {
  // An axis value must lie in -32768 to 32767, so 40000 is refused. A missing value gets its own
  // message, and rightx is an unknown axis name.
  const std::pair<const char*, const char*> cases[] = {
      {"10 pad", "line 1: pad needs press"},
      {"10 pad press Z", "line 1: unknown pad button 'Z'"},
      {"10 pad wiggle A", "line 1: unknown pad action 'wiggle'"},
      {"10 pad axis rightx 5", "line 1: unknown pad axis 'rightx'"},
      {"10 pad axis leftx 40000", "line 1: pad axis needs a value from -32768 to 32767"},
      {"10 pad axis leftx", "line 1: pad axis needs a value"},
  };
  for (const auto& [script, message] : cases) {
    std::vector<TimedEvent> events;
    std::string error;
    EXPECT_FALSE(ParseScript(script, events, error)) << script;
    EXPECT_EQ(error.rfind(message, 0), 0u) << script << " gave " << error;
  }
}
