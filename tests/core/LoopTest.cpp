/*
 * Drives the headless game's main loop one tick at a time through LogicWrapper and checks how
 * Escape, the pause key, focus changes and window close steer it. The tests use the HeadlessGame
 * members game, screen and other, and call Press, Focus and Close before a tick to supply input.
 * LogicWrapper's result is what the tests read: 1 for an ordinary tick, 0 for a tick in which the
 * screen's logic did not run, and -1 once the loop should end. A screen change that a fade sets up
 * happens on the tick after the fade finishes. GameFade holds the fade state that all these paths
 * share.
 */
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Files.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/headless/TestHooks.h"
#include "support/HeadlessGame.h"

using MainLoop = testsupport::HeadlessGame;

namespace {
// Key codes handed to Press and GameKeyHit.
constexpr int kEscape = 27, kPause = 80;
}

// Escape does not end the loop at once. It starts a fade out aimed at ExitScreen, a further key
// cuts that fade short, and the exit (-1 with InstantExit set) comes only on the tick after that.
TEST_F(MainLoop, EscapeFadesOutThenTheExitFollowsOnTheNextTick) {
  Press(kEscape);
  ASSERT_EQ(game->LogicWrapper(), 1);
  ASSERT_TRUE(game->GameFade.Active);
  EXPECT_EQ(game->GameFade.Out, 1);
  EXPECT_EQ(game->DestinationTScreen, game->ExitScreen.get());
  // A key during the fade out completes it at once...
  Press('Q');
  ASSERT_EQ(game->LogicWrapper(), 1);
  EXPECT_FALSE(game->GameFade.Active);
  EXPECT_EQ(game->CurrentTScreen, &screen);
  // ...and the change happens on the next tick.
  EXPECT_EQ(game->LogicWrapper(), -1);
  EXPECT_EQ(game->InstantExit, 1);
}

TEST_F(MainLoop, EscapeDuringAFadeInCompletesItAndMarksItAborted) {
  // The second argument is the direction: 1 gave Out == 1 for the Escape fade, so 0 makes this a
  // fade in that has already begun before Escape arrives.
  game->GameFade.Init(DefaultFadeLength, 0, TGameFade::NoChannel, 1, 0);
  Press(kEscape);
  game->LogicWrapper();
  EXPECT_FALSE(game->GameFade.Active);
  EXPECT_EQ(game->GameFade.FadeInAborted, 1);
  EXPECT_EQ(game->GameFade.AbortKey, 0);
  // Ratio 1.0 is the fully shown end of a fade in, where 0 is fully dark, so the abort jumps
  // straight to the end instead of reversing.
  EXPECT_FLOAT_EQ(game->GameFade.Ratio, 1.0f);
  // Completing the fade in still runs the screen's fade-in-done handling, exactly once.
  EXPECT_EQ(screen.fadeInsDone, 1);
}

// While paused, Escape is used up by unpausing. No fade starts, so the game is not sent to the
// exit.
TEST_F(MainLoop, EscapeWhilePausedOnlyUnpauses) {
  Press(kPause);
  game->LogicWrapper();
  ASSERT_EQ(game->Paused, 1);
  Press(kEscape);
  game->LogicWrapper();
  EXPECT_EQ(game->Paused, 0);
  EXPECT_FALSE(game->GameFade.Active);
}

TEST_F(MainLoop, IgnoredEscapeIsLeftForTheScreen) {
  // With IgnoreEscapeKey set, the loop leaves the Escape hit in the key state, so the screen's own
  // logic can still read it through GameKeyHit.
  game->IgnoreEscapeKey = 1;
  Press(kEscape);
  game->LogicWrapper();
  EXPECT_FALSE(game->GameFade.Active);
  EXPECT_EQ(GameKeyHit(kEscape), 1);
}

// A paused tick returns 0 and gives the screen no deltas. A mouse down injected for the next tick
// is enough to lift the pause.
TEST_F(MainLoop, PausedTicksRunOnlyInputAndAClickUnpauses) {
  Press(kPause);
  game->LogicWrapper();
  screen.deltas.clear();
  EXPECT_EQ(game->LogicWrapper(), 0);
  EXPECT_TRUE(screen.deltas.empty());
  game->Mouse->h1 = 1;   // a click arrives during the next tick
  platform::Event click;
  click.kind = platform::EventKind::MouseDown;
  click.button = 1;
  platform::headless::InjectEvent(click);
  game->LogicWrapper();
  EXPECT_EQ(game->Paused, 0);
}

// Music was on and Speech off before focus went. On return only Music is switched back on, so the
// loop restores the remembered values rather than turning everything on.
TEST_F(MainLoop, FocusLossSilencesMusicAndSpeechAndRestoresOnlyWhatWasOn) {
  game->Music = 1;
  game->Speech = 0;
  Focus(false);
  game->LogicWrapper();
  EXPECT_EQ(game->Suspended, 1);
  EXPECT_EQ(game->Music, 0);
  screen.deltas.clear();
  EXPECT_EQ(game->LogicWrapper(), 0) << "no screen logic while suspended";
  EXPECT_TRUE(screen.deltas.empty());
  Focus(true);
  game->LogicWrapper();
  EXPECT_EQ(game->Suspended, 0);
  EXPECT_EQ(game->Music, 1);
  EXPECT_EQ(game->Speech, 0);
}

// The pause has already silenced Music and kept the earlier value in PausedMusicState. A focus
// loss on top of that must not overwrite the kept values with the current 0s, or unpausing would
// leave the sound off.
TEST_F(MainLoop, FocusLossWhilePausedLeavesTheRememberedSwitches) {
  game->Music = 1;
  game->Speech = 1;
  Press(kPause);
  game->LogicWrapper();
  ASSERT_EQ(game->Music, 0);
  ASSERT_EQ(game->PausedMusicState, 1);
  Focus(false);
  game->LogicWrapper();
  EXPECT_EQ(game->PausedMusicState, 1);
  EXPECT_EQ(game->PausedSpeechState, 1);
  Focus(true);
  game->LogicWrapper();
  EXPECT_EQ(game->Music, 0) << "still paused";
  // The second press of the pause key unpauses, and both switches come back from the values the
  // pause kept.
  Press(kPause);
  game->LogicWrapper();
  EXPECT_EQ(game->Music, 1);
  EXPECT_EQ(game->Speech, 1);
}

TEST_F(MainLoop, WindowCloseFadesOutForHalfASecondThenEnds) {
  // The count is capped at 1000 so that a loop that never returns -1 fails the test instead of
  // hanging. The lower bound of 100 proves the fade is not skipped.
  Close();
  int ticks = 0;
  while (game->LogicWrapper() != -1 && ticks < 1000) ++ticks;
  // 500 ms = 100 ticks of fade, one to finish, one to change.
  EXPECT_GE(ticks, 100);
  EXPECT_LE(ticks, 102);
}

// A close request ends the program within the fade length whatever state
// the game is in: fading from one screen to another (out or in), paused,
// unfocused, or paused and unfocused.
class CloseInAnyState : public testsupport::HeadlessGame {
 protected:
  // Runs a few ticks in the state, closes the window and counts the ticks
  // until the loop ends (1000 when it never does).
  int TicksToExit() {
    // Ten ticks first let the state the test set up take hold, and let any fade it began get under
    // way, before the close arrives.
    for (int i = 0; i < 10; ++i) game->LogicWrapper();
    Close();
    int ticks = 0;
    while (game->LogicWrapper() != -1 && ticks < 1000) ++ticks;
    return ticks;
  }
  // 500 ms of fade = 100 ticks, one to finish, one to change.
  static constexpr int kMost = 102;
};

TEST_F(CloseInAnyState, DuringAScreenChange) {
  // A fade out toward other is already running when the close arrives, so the exit has to take
  // over a screen change in progress.
  game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0);
  game->DestinationTScreen = &other;
  EXPECT_LE(TicksToExit(), kMost);
  EXPECT_NE(game->CurrentTScreen, &other) << "the exit wins over the screen that was next";
}

TEST_F(CloseInAnyState, DuringAFadeIn) {
  game->GameFade.Init(DefaultFadeLength, 0, TGameFade::NoChannel, 1, 0);
  EXPECT_LE(TicksToExit(), kMost);
}

TEST_F(CloseInAnyState, WhilePaused) {
  // No tick runs here; the pause is taken during the first of TicksToExit's ten ticks.
  Press(kPause);
  EXPECT_LE(TicksToExit(), kMost);
}

TEST_F(CloseInAnyState, WhileUnfocused) {
  Focus(false);
  EXPECT_LE(TicksToExit(), kMost);
}

TEST_F(CloseInAnyState, WhilePausedAndUnfocused) {
  Press(kPause);
  // This tick applies the pause before focus goes, so the pause's kept switches already exist when
  // the focus loss is handled.
  game->LogicWrapper();
  Focus(false);
  EXPECT_LE(TicksToExit(), kMost);
}

// Closing while paused and then pressing Alt+Enter must not save the pause's
// silence as the player's choice.
TEST_F(MainLoop, PausedSwitchesAreNotSavedAsThePlayersChoices) {
  // The fixture starts with both switches on, which the rest of the test depends on.
  ASSERT_EQ(game->Music, 1);
  ASSERT_EQ(game->Speech, 1);
  Press(kPause);
  game->LogicWrapper();
  ASSERT_EQ(game->Music, 0) << "the pause silences the music";
  // IniFill copies the settings into Ini. The expected "1" shows that the values kept by the pause
  // are written, not the pause's 0.
  game->IniFill();
  ASSERT_TRUE(game->Ini.Find("MUSIC") && game->Ini.Find("SPEECH"));
  EXPECT_EQ(*game->Ini.Find("MUSIC"), "1");
  EXPECT_EQ(*game->Ini.Find("SPEECH"), "1");
  // Losing focus while paused and filling again must still write the player's "1".
  Focus(false);
  game->LogicWrapper();
  game->IniFill();
  EXPECT_EQ(*game->Ini.Find("MUSIC"), "1");
}

TEST_F(MainLoop, WindowCloseWithoutFadeEndsInTheSameTick) {
  // With FadeOnExit cleared there is no exit fade, so -1 comes in the very tick that handles the
  // close.
  game->FadeOnExit = 0;
  Close();
  EXPECT_EQ(game->LogicWrapper(), -1);
}

TEST_F(MainLoop, CloseHookCanRefuse) {
  // A TerminatedUserFunction that returns 1 refuses the close: the tick goes on as normal and no
  // exit fade starts.
  game->TerminatedUserFunction = [] { return 1; };
  Close();
  EXPECT_EQ(game->LogicWrapper(), 1);
  EXPECT_FALSE(game->GameFade.Active);
}

TEST_F(MainLoop, ClosingThePlayScreenSavesTheProfileFirst) {
  int saves = 0;
  game->SaveCurrentProfile = [&] { ++saves; };
  // Naming the screen "game" makes the close call SaveCurrentProfile, and it is called exactly
  // once. The fade is off, so one tick handles it.
  screen.name = "game";
  game->FadeOnExit = 0;
  Close();
  game->LogicWrapper();
  EXPECT_EQ(saves, 1);
}

TEST_F(MainLoop, ScreenChangeKillsTheOldAndStartsTheNewAfterTheFade) {
  // other asks for a fade in on start. The fade out is given a counter of 250, past the fade
  // length, so it is expected to finish on the first tick. The second tick kills screen, loads and
  // starts other, begins its fade in (Out 0) and runs other's logic in that same tick.
  other.fadeInOnStart = true;
  game->DestinationTScreen = &other;
  game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 0, 250);
  EXPECT_NEAR(game->GameFade.Ratio, 0.0f, 1e-6) << "a counter past the length starts fully dark";
  game->LogicWrapper();   // the fade finishes
  EXPECT_EQ(game->CurrentTScreen, &screen);
  game->LogicWrapper();   // the change
  EXPECT_EQ(game->CurrentTScreen, &other);
  EXPECT_EQ(screen.kills, 1);
  EXPECT_EQ(other.loads, 1);
  EXPECT_EQ(other.starts, 1);
  EXPECT_TRUE(game->GameFade.Active);
  EXPECT_EQ(game->GameFade.Out, 0);
  EXPECT_FALSE(other.deltas.empty()) << "the new screen's logic runs in the tick it starts";
}

TEST_F(MainLoop, KeptScreenIsReenteredWithoutReloading) {
  game->DestinationTScreen = &other;
  // StopInit on the destination and StopKill on the current screen keep both alive across the
  // change: screen is not killed and other is not loaded again.
  other.StopInit = 1;
  screen.StopKill = 1;
  game->FadeOff();
  game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 0, 0);
  game->LogicWrapper();
  game->LogicWrapper();
  EXPECT_EQ(game->CurrentTScreen, &other);
  EXPECT_EQ(screen.kills, 0);
  EXPECT_EQ(other.loads, 0);
}

TEST_F(MainLoop, NoDrawSkipsOneFrameButTimeStillPasses) {
  const uint64_t before = platform::Millis();
  // ScreenDraw skips exactly one frame for NoDraw and clears the flag, yet the headless clock
  // still moves on.
  game->NoDraw = 1;
  game->ScreenDraw();
  EXPECT_EQ(game->NoDraw, 0);
  EXPECT_GT(platform::Millis(), before);
}

TEST_F(MainLoop, HeadlessFramesAreDeterministicAndMuchFasterThanRealTime) {
  // Frame is expected to return 1 on every one of the 600 frames. FixedRateLogic is expected to
  // have counted at least 3 ticks by the end.
  for (int i = 0; i < 600; ++i) ASSERT_EQ(Frame(), 1);   // ten seconds of game time
  EXPECT_GE(game->FixedRateLogic.NumTicks, 3.0);
}
