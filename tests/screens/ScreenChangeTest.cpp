/*
 * Calls the logic tick directly on the headless game fixture to time screen changes: with fades
 * off, after a fade out ends, and with no destination set.
 */
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "platform/headless/TestHooks.h"
#include "support/HeadlessGame.h"

using ScreenChange = testsupport::HeadlessGame;

TEST_F(ScreenChange, WithFadesOffEscapeEndsOnTheNextTick) {
  game->Fade = 0;
  Press(27);
  EXPECT_EQ(game->LogicWrapper(), 1);
  EXPECT_FALSE(game->GameFade.Active);
  // Escape's tick returns 1 without starting a fade, and the next tick ends the game with -1.
  EXPECT_EQ(game->LogicWrapper(), -1);
}

TEST_F(ScreenChange, AFadeOutEndingStartsTheNextScreenOnTheFollowingTick) {
  game->DestinationTScreen = &other;
  game->GameFade.Init(100, 1, TGameFade::NoChannel, 0, 0);   // 20 ticks
  int ticks = 0;
  while (game->CurrentTScreen == &screen && ticks < 100) {
    game->LogicWrapper();
    ++ticks;
  }
  EXPECT_EQ(ticks, 21) << "20 ticks of fade, then the change";
  EXPECT_EQ(other.starts, 1);
}

TEST_F(ScreenChange, AScreenLeftWithNoDestinationIsFatal) {
  // The threadsafe style runs the death test in a fresh run of the test binary.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  game->DestinationTScreen = nullptr;
  game->FadeOff();
  game->GameFade.Init(100, 1, TGameFade::NoChannel, 0, 0);
  EXPECT_EXIT(
      {
        game->LogicWrapper();
        game->LogicWrapper();
      },
      ::testing::ExitedWithCode(1), "Screen 'first' does not have a destination screen set!");
}
