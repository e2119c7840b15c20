#include "ReplayListRun.h"

#include <cstdio>
#include <string>

#include "FrameLoop.h"
#include "core/Input.h"
#include "gameplay/NextLevelReset.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Replay.h"
#include "gfx/Support.h"
#include "platform/Draw.h"
#include "platform/Events.h"
#include "players/SelectProfile.h"
#include "readers/Glimmer.h"

int PlayReplayList(TGlimmer& game, const std::vector<replay::ListedReplay>& list, FrameLoop& loop) {
  // What a fresh program has when its level starts; every level starts from it.
  const std::string randomState = gfx::RandomState();
  const int speed = game.PlayerSpeed;
  const std::string profile = game.ProfileName;
  bool played = false;   // a level was started since the last reset
  int failed = 0;
  // Every level enters the play screen afresh, which reads its pictures
  // again: each is decoded once.
  platform::KeepDecodedPictures(true);
  for (const replay::ListedReplay& entry : list) {
    if (platform::CloseSignalled()) {
      failed = 1;
      break;
    }
    if (played) ResetForNextLevel(game);
    played = false;
    gfx::SetRandomState(randomState);
    game.PlayerSpeed = speed;
    if (!SelectLevel(entry.level - 1)) {
      std::printf("level %d not played: it is not in the level list\n", entry.level);
      ++failed;
      continue;
    }
    // The last player plays it, as with --level.
    if (!profile.empty()) SelectProfile(profile);
    std::string error;
    if (!replay::Load(entry.file, error)) {
      std::printf("level %d not played: %s\n", entry.level, error.c_str());
      ++failed;
      continue;
    }
    played = true;
    PlayScreen().PreStart();
    FlushInput();
    game.DebugReset();
    game.FixedRateLogic.Init();
    game.NoTimingTicks = 3;
    loop.Run(game, 0);
    if (replay::ExitCode() != 0) {
      if (replay::ExitCode() < 0) std::printf("level %d not finished: the game ended first\n", entry.level);
      ++failed;
    }
  }
  platform::KeepDecodedPictures(false);
  return failed == 0 ? 0 : 1;
}
