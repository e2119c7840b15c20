// Glimmer's main routine: the start-up in its fixed order, then the main
// loop until the game asks to end.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameLoop.h"
#include "ReplayListRun.h"
#include "core/CommandLine.h"
#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/ProgramFolder.h"
#include "core/RunWatchdog.h"
#include "core/Version.h"
#include "gameplay/PlayingGame.h"
#include "gfx/Support.h"
#include "gameplay/Replay.h"
#include "gameplay/ReplayList.h"
#include "players/HighScoresScreen.h"
#include "players/SelectProfile.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "screens/GameScreens.h"
#include "screens/GameStartup.h"
#include "readers/Glimmer.h"

namespace {
constexpr const char* kSharedFolder = "Fernhollow Vavaz/Glimmer";
}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl = ParseCommandLine(args);
  std::string startFolder;
  {
    std::error_code error;
    startFolder = std::filesystem::current_path(error).string();
    AnchorCommandLinePaths(cl, startFolder);
  }
  if (cl.help) {
    std::fputs(CommandLineHelp("glimmer").c_str(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("glimmer %s\n", core::kVersion);
    return 0;
  }
  if (!cl.error.empty()) {
    std::fprintf(stderr, "glimmer: %s\n%s", cl.error.c_str(), CommandLineHelp("glimmer").c_str());
    return 2;
  }
  // --replay-list: the list is read before anything starts; a line it cannot
  // take refuses the whole run.
  std::vector<replay::ListedReplay> replayList;
  if (!cl.replayList.empty()) {
    std::string why = ReplayListConflict(cl);
    if (why.empty()) replay::ReadList(cl.replayList, startFolder, replayList, why);
    if (!why.empty()) {
      std::fprintf(stderr, "glimmer: %s\n", why.c_str());
      return 2;
    }
  }

  // One copy at a time, per user: a second one leaves quietly.
  std::string lockFolder = platform::UserDataHome() + kSharedFolder + "/";
  if (!platform::FolderExists(lockFolder)) lockFolder = platform::UserDataHome();
  if (!platform::AcquireInstanceLock("GlimmerGame", lockFolder)) {
    // A replay that cannot run must not pass for a finished one.
    if (!cl.replayFile.empty()) {
      std::printf("level %d not finished: another copy of the game is running\n", cl.level);
      return 1;
    }
    for (const replay::ListedReplay& entry : replayList)
      std::printf("level %d not finished: another copy of the game is running\n", entry.level);
    if (!replayList.empty()) return 1;
    return 0;
  }

  cl.platform.windowTitle = core::kGameTitle;
  if (!platform::Init(cl.platform)) {
    std::fprintf(stderr, "glimmer: %s\n", platform::LastError().c_str());
    return 1;
  }
  std::atexit(platform::Shutdown);
  {
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    const auto entropy = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count()) ^
                         (static_cast<uint64_t>(::getpid()) << 40);
    gfx::SeedRandom(ChooseRandomSeed(cl, platform::IsHeadless(), entropy));
  }

  static TGlimmer game;
  Game = &game;
  game.ProgramFolder = FindProgramFolder(cl.contentFolder, GLIMMER_CONTENT_DIR, GLIMMER_INSTALL_CONTENT_DIR);
  if (game.ProgramFolder.empty()) {
    platform::MessageBox("Glimmer", "Cannot find the game's data folder (data/).", true);
    return 1;
  }
  platform::ChangeFolder(game.ProgramFolder);
  game.SetSubPathWrapper(kSharedFolder);
  // A copy killed while it wrote left its temporary files (the files
  // themselves are whole); this copy holds the lock, so they can go.
  platform::RemoveUnfinishedWrites(game.SubPath);
  platform::RemoveUnfinishedWrites(game.SubPath + "profiles/");
  game.CheckGoodExit();
  // From here a run that is refused still ends well: a bad argument is not a
  // crash, and the next start keeps the player's settings.
  auto refuse = [](int code) {
    TGame::MakeGoodExit();
    return code;
  };
  game.Init(0);
  game.ChannelsCreate(16);
  if (game.Channels) game.Channels->MaxVol = 16.0f;
  game.DebugDisplayX = 5;
  game.DebugDisplayY = 95;
  // A window for this run only; the settings keep the player's choice.
  if (cl.windowed || platform::IsHeadless()) game.ForceWindowedMode = 1;

  if (!cl.replayFile.empty() && cl.level == 0) {
    std::fprintf(stderr, "glimmer: --replay needs --level\n");
    return refuse(2);
  }
  // --screen NAME: a screen of its own after loading, for a look at it.
  TScreen* debugScreen = nullptr;
  if (!cl.screen.empty()) {
    debugScreen = ScreenNamed(cl.screen);
    if (!debugScreen || cl.level > 0) {
      std::fprintf(stderr, "glimmer: --screen needs one of %s, and no --level\n", kScreenNames);
      return refuse(2);
    }
  }
  GameSetupBeforeDisplay();
  CreateGameScreens();
  // After loading the title screen comes next; --level N goes straight onto
  // that level's play screen instead (replays and tests).
  TScreen* next = game.TitleTScreen;
  if (cl.level > 0) {
    if (!SelectLevel(cl.level - 1)) {
      std::fprintf(stderr, "glimmer: level %d is not in the level list\n", cl.level);
      return refuse(2);
    }
    next = &PlayScreen();
    // The last player plays it (the title screen is skipped).
    if (!game.ProfileName.empty()) SelectProfile(game.ProfileName);
  }
  // So does a screen opened for a look (the map and the journal show that player's levels).
  if (debugScreen && !game.ProfileName.empty()) SelectProfile(game.ProfileName);
  // A list of replays starts each of its levels (and chooses the player) itself.
  if (!replayList.empty()) next = &PlayScreen();
  std::string replayError;
  if (!cl.replayFile.empty() && !replay::Load(cl.replayFile, replayError)) {
    std::fprintf(stderr, "glimmer: %s\n", replayError.c_str());
    return refuse(2);
  }
  if (!cl.recordFile.empty() && !replay::StartRecording(cl.recordFile, replayError)) {
    std::fprintf(stderr, "glimmer: %s\n", replayError.c_str());
    return refuse(2);
  }
  GraphicsReady = 1;
  game.GraphicsCreate();
  platform::ShowSystemCursor(false);
  if (cl.level == 0 && replayList.empty() && !debugScreen && !cl.bench) GameShowSplashes();
  GameLoadResources(debugScreen ? debugScreen : next);
  // A measured start goes on to the title without waiting for the loading
  // screen's click, as the click would: the loading screen ends first.
  if (cl.bench && cl.level == 0 && replayList.empty() && !debugScreen && game.CurrentTScreen && next) {
    if (game.CurrentTScreen->StopKill != 1) game.CurrentTScreen->Kill();
    game.LastTScreen = game.CurrentTScreen;
    next->PreStart();
  }
  // A chosen level or screen starts at once, without the loading screen's click.
  if (cl.level > 0) PlayScreen().PreStart();
  if (debugScreen) debugScreen->PreStart();

  FlushInput();
  game.DebugReset();
  game.FixedRateLogic.Init();
  game.NoTimingTicks = 3;
  FrameLoop loop(cl.bench);
  if (!replayList.empty()) {
    const int exitCode = PlayReplayList(game, replayList, loop);
    TGame::MakeGoodExit();
    platform::ShowSystemCursor(true);
    platform::Shutdown();
    return exitCode;
  }
  // A scripted or replayed run always ends, whatever screen its last input
  // left the game on: the watchdogs count game time on every screen. Loading
  // takes a number of frames, so its game time grows with --frame-ms: the
  // script's lines due by then come now, and the grace starts no earlier.
  const uint64_t deadline =
      watchdog::ScriptDeadline(platform::IsHeadless(), !cl.platform.scriptFile.empty(),
                               std::max(platform::ScriptEndMs(), platform::Millis()), cl.platform.quitAfterMs);
  const bool watchdogStopped = loop.Run(game, deadline) == LoopEnd::Watchdog;
  // A replay that ended any other way (the game left, the window closed) failed.
  int exitCode = watchdogStopped ? watchdog::kExitStatus : 0;
  if (!cl.replayFile.empty() && replay::ExitCode() != 0) {
    if (replay::ExitCode() < 0) std::printf("level %d not finished: the game ended first\n", cl.level);
    exitCode = 1;
  }
  TGame::MakeGoodExit();
  platform::ShowSystemCursor(true);
  platform::Shutdown();
  return exitCode;
}
