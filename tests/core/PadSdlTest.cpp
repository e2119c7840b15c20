// The windowed back end's controllers through SDL itself: a virtual
// controller plugged in, its buttons and stick, and unplugged, arrive as
// the game's pad events. (The dummy video driver: no window is opened.)
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Gamepad.h"
#include "platform/PadTestHooks.h"
#include "platform/Platform.h"

using platform::EventKind;
using platform::PadAxis;
using platform::PadButton;

namespace {

// Empties the platform queue and keeps only pad events. This relies on every pad event kind being
// ordered at or after PadButtonDown in EventKind.
std::vector<platform::Event> Drain() {
  std::vector<platform::Event> out;
  platform::Event e;
  while (platform::PollEvent(e))
    if (e.kind >= EventKind::PadButtonDown) out.push_back(e);
  return out;
}

}  // namespace

TEST(PadThroughSdl, PluggedPressedPushedAndUnplugged) {
  platform::Config config;
  ASSERT_TRUE(platform::Init(config)) << platform::LastError();
  // Events from start-up are thrown away so that the counts checked below see only the virtual
  // controller's events.
  Drain();
  // Plugging in the virtual controller must give exactly one PadAdded and bring the connected
  // count to 1.
  ASSERT_TRUE(platform::padtest::Attach());
  auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, EventKind::PadAdded);
  EXPECT_EQ(platform::PadsConnected(), 1);

  ASSERT_TRUE(platform::padtest::SetButton(PadButton::RightShoulder, true));
  ASSERT_TRUE(platform::padtest::SetAxis(PadAxis::LeftY, -20000));
  events = Drain();
  bool pressed = false, pushed = false;
  // Other pad events may arrive alongside these two, so the loop searches the whole batch instead
  // of checking fixed positions.
  for (const auto& e : events) {
    pressed = pressed || (e.kind == EventKind::PadButtonDown && e.pad == static_cast<int>(PadButton::RightShoulder));
    pushed = pushed || (e.kind == EventKind::PadAxis && e.pad == static_cast<int>(PadAxis::LeftY) && e.value == -20000);
  }
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(pushed);
  ASSERT_TRUE(platform::padtest::SetButton(PadButton::RightShoulder, false));
  events = Drain();
  ASSERT_FALSE(events.empty());
  // Only the newest event is checked, since the release is the last thing done to the controller.
  EXPECT_EQ(events.back().kind, EventKind::PadButtonUp);

  ASSERT_TRUE(platform::padtest::Detach());
  events = Drain();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, EventKind::PadRemoved);
  EXPECT_EQ(platform::PadsConnected(), 0);
  // Each test calls Init and Shutdown itself; no fixture does it for them.
  platform::Shutdown();
}

TEST(PadThroughSdl, MappingsFromAFileAreAddedMissingOnesAreNot) {
  platform::Config config;
  ASSERT_TRUE(platform::Init(config)) << platform::LastError();
  // A mappings file that does not exist adds no mappings and is not treated as a failure that
  // stops the test.
  EXPECT_EQ(platform::AddPadMappings("/nonexistent/gamecontrollerdb.txt"), 0);
  const std::string file = ::testing::TempDir() + "glimmer_pads.txt";
  {
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(f);
    // The comment line is expected to be skipped, so only the one mapping line is counted.
    std::fputs("# a comment line\n"
               "03000000aaaa0000bbbb000000000000,Home-made Pad,a:b0,b:b1,x:b2,y:b3,back:b4,start:b5,"
               "leftshoulder:b6,rightshoulder:b7,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,"
               "leftx:a0,lefty:a1,platform:Linux,\n",
               f);
    std::fclose(f);
  }
  EXPECT_EQ(platform::AddPadMappings(file), 1);
  // The temporary file is removed before Shutdown.
  std::remove(file.c_str());
  platform::Shutdown();
}
