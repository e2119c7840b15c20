// The game controller as the keyboard: pad events press and release the
// keys that do the same job.
#include <gtest/gtest.h>

#include "core/Input.h"
#include "core/PadInput.h"
#include "platform/Events.h"

using platform::EventKind;
using platform::PadAxis;
using platform::PadButton;

namespace {

// Pad input holds keys in state that outlives a single test. Releasing everything and flushing the
// keys both before and after each test stops one test's held keys from reaching the next.
class PadKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    padinput::ReleaseAll();
    GameFlushKeys();
  }
  void TearDown() override {
    padinput::ReleaseAll();
    GameFlushKeys();
  }
  // Builds a pad event with the button's enum value in e.pad and passes it straight to
  // padinput::Handle, without going through the platform event queue.
  static void Button(PadButton b, bool down) {
    platform::Event e;
    e.kind = down ? EventKind::PadButtonDown : EventKind::PadButtonUp;
    e.pad = static_cast<int>(b);
    padinput::Handle(e);
  }
  // Same as Button, but for an axis, with the raw axis position in e.value.
  static void Axis(PadAxis a, int value) {
    platform::Event e;
    e.kind = EventKind::PadAxis;
    e.pad = static_cast<int>(a);
    e.value = value;
    padinput::Handle(e);
  }
};

}  // namespace

TEST_F(PadKeys, EachButtonPressesItsKey) {
  // B and Start both give 27, so two buttons can share one key. LeftShoulder is left out of the
  // table because it maps to no key at all.
  const std::pair<PadButton, int> cases[] = {
      {PadButton::A, 13},        {PadButton::B, 27},        {PadButton::Start, 27},   {PadButton::X, 'M'},
      {PadButton::Y, 'U'},       {PadButton::RightShoulder, 'R'}, {PadButton::Back, 'H'}, {PadButton::DpadUp, 38},
      {PadButton::DpadDown, 40}, {PadButton::DpadLeft, 37}, {PadButton::DpadRight, 39},
  };
  // For each pair, a press must set both the hit and the down state, and the release must clear
  // both.
  for (const auto& [button, key] : cases) {
    SCOPED_TRACE(key);
    Button(button, true);
    EXPECT_EQ(GameKeyHit(key), 1);
    EXPECT_EQ(GameKeyDown(key), 1);
    Button(button, false);
    EXPECT_EQ(GameKeyDown(key), 0);
    EXPECT_EQ(GameKeyHit(key), 0);
  }
  // An unmapped button must leave no key hit, which FirstKeyHit reports as -1.
  Button(PadButton::LeftShoulder, true);   // nothing
  EXPECT_EQ(FirstKeyHit(), -1);
  Button(PadButton::LeftShoulder, false);
}

TEST_F(PadKeys, AAndBAlsoTypeEnterAndEscape) {
  Button(PadButton::A, true);
  Button(PadButton::A, false);
  Button(PadButton::B, true);
  Button(PadButton::B, false);
  // Besides pressing keys, A and B queue the characters 13 and 27 in press order, and GameGetChar
  // gives 0 once the queue is empty.
  EXPECT_EQ(GameGetChar(), 13);
  EXPECT_EQ(GameGetChar(), 27);
  EXPECT_EQ(GameGetChar(), 0);
}

// The key stays down while anything on the pad still holds it.
TEST_F(PadKeys, TheDpadAndTheStickHoldTheSameArrowTogether) {
  Button(PadButton::DpadLeft, true);
  Axis(PadAxis::LeftX, -30000);
  Button(PadButton::DpadLeft, false);
  // The dpad is released, but the stick still holds 37, so the key must stay down until the stick
  // returns to 0.
  EXPECT_EQ(GameKeyDown(37), 1);
  Axis(PadAxis::LeftX, 0);
  EXPECT_EQ(GameKeyDown(37), 0);
}

TEST_F(PadKeys, TheStickHasADeadZoneAndTheFurtherAxisWins) {
  // Just short of kStickPush lies inside the dead zone and presses nothing. kStickPush itself
  // presses 39.
  Axis(PadAxis::LeftX, padinput::kStickPush - 1);
  EXPECT_EQ(padinput::StickKey(), 0);
  Axis(PadAxis::LeftX, padinput::kStickPush);
  EXPECT_EQ(padinput::StickKey(), 39);
  EXPECT_EQ(GameKeyHit(39), 1);
  // Once pressed, the key is held down to kStickRelease and is let go only below it. Staying
  // pushed gives no second hit.
  Axis(PadAxis::LeftX, padinput::kStickRelease);
  EXPECT_EQ(padinput::StickKey(), 39);
  EXPECT_EQ(GameKeyHit(39), 0);   // one push, one press
  Axis(PadAxis::LeftX, padinput::kStickRelease - 1);
  EXPECT_EQ(padinput::StickKey(), 0);
  EXPECT_EQ(GameKeyDown(39), 0);
  // With both axes pushed, the one further from centre wins: X at -20000 beats Y at 15000 and
  // gives 37, then Y at 25000 takes over, gives 40 and lets go of 37.
  Axis(PadAxis::LeftX, -20000);
  Axis(PadAxis::LeftY, 15000);
  EXPECT_EQ(padinput::StickKey(), 37);
  Axis(PadAxis::LeftY, 25000);
  EXPECT_EQ(padinput::StickKey(), 40);
  EXPECT_EQ(GameKeyDown(37), 0);
  EXPECT_EQ(GameKeyDown(40), 1);
}

// PadRemoved must let go of keys held by buttons, by the dpad and by the stick, and must clear
// StickKey, even though no release events came.
TEST_F(PadKeys, UnpluggingLetsGoOfEverything) {
  Button(PadButton::DpadRight, true);
  Button(PadButton::A, true);
  Axis(PadAxis::LeftY, -30000);
  platform::Event e;
  e.kind = EventKind::PadRemoved;
  padinput::Handle(e);
  for (int key : {39, 13, 38}) {
    EXPECT_EQ(GameKeyDown(key), 0) << key;
    EXPECT_FALSE(padinput::Holds(key)) << key;
  }
  EXPECT_EQ(padinput::StickKey(), 0);
}
