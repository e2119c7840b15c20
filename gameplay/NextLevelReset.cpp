#include "gameplay/NextLevelReset.h"

#include "core/Game.h"
#include "core/Input.h"
#include "core/MouseState.h"
#include "core/PadInput.h"
#include "gameplay/Actor.h"
#include "gameplay/GameplayState.h"
#include "gameplay/MiniMap.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Replay.h"
#include "gameplay/Undo.h"
#include "platform/headless/TestHooks.h"

void ResetForNextLevel(TGame& game) {
  // The screen the last level ended on (the play screen, the minimap, a menu's
  // screen, the exit) is left; no screen change is under way.
  if (game.CurrentTScreen && game.CurrentTScreen->StopKill != 1) game.CurrentTScreen->Kill();
  game.CurrentTScreen = game.LastTScreen = game.DestinationTScreen = nullptr;
  PlayScreen().Destination = nullptr;
  MiniMapScreen().Destination = nullptr;
  game.GameFade = TGameFade{};
  if (game.Paused || game.Suspended) game.UnPause();
  game.Paused = game.Suspended = game.SuspendedEvent = 0;
  game.InstantExit = game.ExitRequested = game.TerminatedEvent = 0;

  // The level's own state.
  replay::Reset();
  Actors.Clear();
  CurrentPlayer.reset();
  ClearUndoHistory();
  iLostGlimmerMessage = 0;   // shown once per program

  // No input left over: nothing held, nothing waiting, the pointer where a
  // fresh start has it.
  platform::headless::ClearScheduledEvents();
  platform::headless::ResetInput();
  padinput::ReleaseAll();
  for (int k = 0; k < input::kKeys; ++k) input::KeyReleased(k);
  if (game.Mouse) {
    game.Mouse->x = game.Mouse->y = game.Mouse->z = 0;
    game.Mouse->ClearButtons();
  }
  FlushInput();
}
