/*
 * Runs the real game's play screen in this process, headless, so a level and an action string can
 * be played and its end state read back as an Observation. The constructor builds a temporary
 * program folder that links the repository's content and appends four generated levels to the
 * level list, then starts the game and loads the play screen's resources. SetGenerated rewrites a
 * generated level's map file, and GeneratedIndex gives that level's list index. Run reuses the one
 * play screen: it clears the last run's messages, loads the actions into the replay driver,
 * restarts the level and steps the game loop pass by pass until the run ends. The destructor
 * resets the game's globals so that later code in the process starts clean.
 */
#include "GameTwin.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/Actor.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "readers/LevelList.h"
#include "readers/LevelMap.h"
#include "gameplay/NPC.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Replay.h"
#include "gameplay/Undo.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/TestHooks.h"
#include "screens/GameResources.h"
#include "screens/GameStartup.h"
#include "readers/Glimmer.h"

namespace fs = std::filesystem;

namespace levels {

namespace {

constexpr int kFrameMs = 16;          // the headless game's frame
constexpr int kFrameLimit = 40000;    // ten minutes of game time, well above the longest solution
                                       // (level 21, about six); a run that never ends is a fault of its own

std::string ReadAll(const fs::path& p) {
  // Stays empty when the file cannot be read.
  std::string text;
  if (auto bytes = platform::ReadFile(p.string())) text = *bytes;
  return text;
}

}  // namespace

GameTwin::GameTwin(const std::string& content) {
  // Pointed into the temporary folder before the platform starts, so anything resolved from it
  // lands in this run's folder.
  setenv("XDG_DATA_HOME", dir_.File("shared").c_str(), 1);
  platform::Config config;
  config.headless = true;
  if (!platform::Init(config)) throw std::runtime_error(platform::LastError());
  platform::headless::ClearPendingEvents();
  // The program folder: the content linked in, the maps linked one by one
  // beside the generated ones, the level list extended.
  const fs::path from = content;
  const fs::path prog = dir_.File("prog");
  // The maps folder is a real folder, not a link, so the generated maps can be written into it
  // beside the linked designed ones.
  fs::create_directories(prog / "data" / "maps");
  fs::create_symlink(from / "settings.xml", prog / "settings.xml");
  for (const auto& entry : fs::directory_iterator(from / "data"))
    if (entry.path().filename() != "maps") fs::create_symlink(entry.path(), prog / "data" / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(from / "data" / "maps"))
    fs::create_symlink(entry.path(), prog / "data" / "maps" / entry.path().filename());
  // Counts the designed levels: every line that is neither empty nor starts with a quote. For
  // "a\n'b\n\nc" the count is 2; a last line without a newline still counts before the loop stops.
  std::string list = ReadAll(from / "levelselect.ini");
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = list.find('\n', at);
    if (list[at] != '\'' && list[at] != '\n') ++designedLevels_;
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // Makes sure the appended entries start on lines of their own.
  if (!list.empty() && list.back() != '\n') list += '\n';
  // Each generated entry names gen<s>, the map file SetGenerated writes, and sits at list index
  // designedLevels_ + s, which GeneratedIndex returns.
  for (int s = 0; s < 4; ++s)
    list += "Generated " + std::to_string(s) + ":gen" + std::to_string(s) + ":gen" + std::to_string(s) + ":" +
            std::to_string(s) + ":1:0:0\n";
  dir_.Write("prog/levelselect.ini", list);
  // A blank 5 by 5 map for each season, so every listed generated level has a map file from the
  // start.
  for (int s = 0; s < 4; ++s) SetGenerated(static_cast<Season>(s), MapData{5, 5, {}});

  game_ = std::make_unique<TGlimmer>();
  Game = game_.get();
  game_->ProgramFolder = prog.string() + "/";
  // The program folder is entered before Init and resource loading, so those run inside it.
  if (!platform::ChangeFolder(game_->ProgramFolder)) throw std::runtime_error("cannot enter " + prog.string());
  game_->SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
  game_->CheckGoodExit();
  game_->Init(0);
  game_->ForceWindowedMode = 1;
  GameSetupBeforeDisplay();
  GraphicsReady = 1;
  game_->GraphicsCreate();
  GameLoadResources(&PlayScreen());
}

GameTwin::~GameTwin() {
  // The screen is killed while Game still points at the game; Game is cleared only at the end.
  if (Game && Game->CurrentTScreen) Game->CurrentTScreen->Kill();
  PlayScreen().Destination = nullptr;
  replay::Reset();
  Actors.Clear();
  CurrentPlayer.reset();
  ClearUndoHistory();
  GameplayImages = GameplayImageSet{};
  platform::headless::ClearPendingEvents();
  FlushInput();
  Game = nullptr;
  GraphicsReady = 0;
}

// With 57 designed levels, season 2 gives index 59.
int GameTwin::GeneratedIndex(Season season) const { return designedLevels_ + static_cast<int>(season); }

void GameTwin::SetGenerated(Season season, const MapData& map) {
  MapData m = map;
  // A map with no cells is filled with zeros in every layer: MapData{5, 5, {}} gets 25 per layer.
  if (m.cells[0].empty())
    for (auto& layer : m.cells) layer.assign(static_cast<std::size_t>(m.width * m.height), 0);
  dir_.Write("prog/data/maps/gen" + std::to_string(static_cast<int>(season)) + ".map", WriteMap(m));
}

Observation GameTwin::Run(int index, const std::string& actions, int speed) {
  TPlayingGame& play = PlayScreen();
  // The play screen is loaded once; each run starts the level afresh as the
  // screen's Start does, with the messages of the last run gone.
  const bool loaded = Game->CurrentTScreen == &play;
  if (loaded) {
    for (auto* d : {&play.msgTheyGotMe, &play.msgMissedGlimmer, &play.msgWellDone, &play.msgBestScore,
                    &play.msgLostAGlimmer})
      if (*d) {
        (*d)->Kill();
        d->reset();
      }
    // The hints message is reset whether or not it exists; the hint slots likewise.
    if (play.msgNewbieHints) play.msgNewbieHints->Kill();
    play.msgNewbieHints.reset();
    for (auto& h : play.msgHint) {
      if (h) h->Kill();
      h.reset();
    }
  }
  replay::Reset();
  dir_.Write("actions.txt", "moves " + actions + "\n");
  std::string error;
  // A malformed action string surfaces as an exception carrying the replay driver's error.
  if (!replay::Load(dir_.File("actions.txt"), error)) throw std::runtime_error(error);
  game_->PlayerSpeed = speed;
  iLostGlimmerMessage = 0;   // a fresh program shows that message once
  platform::headless::ClearPendingEvents();
  if (!SelectLevel(index)) throw std::runtime_error("no level " + std::to_string(index));
  Game->LastTScreen = nullptr;
  // The first run starts the screen from scratch; later ones restart the level on the loaded
  // screen.
  if (loaded) play.Start();
  else play.PreStart();

  Observation o;
  o.outcome = "playing";
  // The game loop of a frame, pass by pass, so that a run ends in the logic
  // pass where it ends in the game (a message may open and close within one
  // frame).
  auto ended = [&] {
    if (replay::ExitCode() == 0) {
      o.outcome = "complete";
      return true;
    }
    if (play.msgTheyGotMe) {
      o.outcome = "caught";
      return true;
    }
    const Player* p = CurrentPlayer.get();
    return replay::ActionsLeft() == 0 && p && p->bVisible && !p->m_Moving;
  };
  bool done = false;
  for (int frame = 0; !done; ++frame) {
    // A run still going after kFrameLimit frames throws instead of hanging the test.
    if (frame == kFrameLimit) throw std::runtime_error("the run did not end: " + actions);
    platform::SleepMs(kFrameMs);
    ++frames_;
    game_->FixedRateLogic.Calc(static_cast<double>(platform::Millis()), game_->Fast == 1, false);
    const double ticks = game_->FixedRateLogic.NumTicks;
    const int whole = static_cast<int>(ticks);
    // One pass per whole tick plus one for a fraction: 2.4 ticks give three passes with Delta 1, 1
    // and 0.4; zero ticks give no pass.
    const int passes = whole + (ticks > whole ? 1 : 0);
    // Stops inside the frame as soon as the run ends, so no later pass changes the state read
    // below.
    for (int pass = 0; pass < passes && !done; ++pass) {
      Delta = pass < whole ? 1.0f : static_cast<float>(ticks - whole);
      game_->LogicWrapper();
      done = ended();
      if (trace_) {
        // A trace line looks like "frame 3.2 moves 5 state 1 player 2,3 moving", followed by each
        // creature and any message or pause.
        std::string line = "frame " + std::to_string(frame + 1) + "." + std::to_string(pass + 1) + " moves " +
                           std::to_string(iMoves) + " state " + std::to_string(iGameState);
        if (const Player* p = CurrentPlayer.get())
          line += " player " + std::to_string(static_cast<int>(p->x)) + "," + std::to_string(static_cast<int>(p->y)) +
                  (p->m_Moving ? " moving" : "") + (p->bVisible ? "" : " hidden");
        for (const auto& a : Actors.Items())
          if (auto n = std::dynamic_pointer_cast<NPC>(a))
            line += " creature " + std::to_string(static_cast<int>(n->x)) + "," +
                    std::to_string(static_cast<int>(n->y)) + " " + "ULDR?"[std::clamp(n->Direction, 0, 4)];
        if (play.AnyDialog()) line += " message";
        if (play.bInputPause) line += " pause";
        trace_->push_back(line);
      }
    }
  }
  const Player& p = *CurrentPlayer;
  o.playerX = static_cast<int>(p.x);
  o.playerY = static_cast<int>(p.y);
  o.moves = iMoves;
  o.glimmers = iGlimmersFound;
  o.numKeys = iNumKeys;
  o.keys = {bYellowKeyCollected, bOrangeKeyCollected, bRedKeyCollected, bPurpleKeyCollected};
  o.potions = {bYellowPotionCollected, bRedPotionCollected, bBluePotionCollected};
  o.width = iMapWidth;
  o.height = iMapHeight;
  // Cells are stored layer by layer in rows, index y * width + x, the same order GenerateLevel
  // uses for its maps.
  for (int layer = 0; layer < kLayers; ++layer)
    for (int y = 0; y < iMapHeight; ++y)
      for (int x = 0; x < iMapWidth; ++x) o.cells[static_cast<std::size_t>(layer)].push_back(aMap[x][y][layer]);
  // Creatures are listed in the actor list's order.
  for (const auto& a : Actors.Items())
    if (auto n = std::dynamic_pointer_cast<NPC>(a))
      o.creatures.push_back({static_cast<int>(n->x), static_cast<int>(n->y), n->Direction});
  return o;
}

}  // namespace levels
