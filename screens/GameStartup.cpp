#include "screens/GameStartup.h"

#include <cstdlib>

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/IniFile.h"
#include "core/Input.h"
#include "gameplay/GameSound.h"
#include "gameplay/GameplayState.h"
#include "readers/LevelList.h"
#include "gfx/ImageBank.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Gamepad.h"
#include "screens/GameResources.h"
#include "readers/Glimmer.h"
#include "screens/LoadingScreenNew.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"
#include "screens/SplashScreen.h"
#include "gameplay/MousePointerNew.h"
#include "gameplay/PlayerRecords.h"
#include "players/NewHighScoreList.h"
#include "players/SelectProfile.h"
#include "ui/MousePointer.h"

namespace {

void FailIfNotRead(const ReadResult& result) {
  if (!result.ok) ReportError(result.message, 1);
}

const char* const kSounds[] = {"BoxAMinor", "BoxCMajor", "BoxGMajor", "BunchKeysGrab", "HarpFanfareC", "Pain",
                               "rock_splash", "SE01", "SE02", "SE03", "SE04", "SE05", "SE06", "SE07",
                               "SE08", "SE09", "SE10", "SlideStoneShort", "Transport", "UnlockDoor"};

struct Strip {
  const char* key;
  int frames;
};
const Strip kCreatures[] = {{"bee", 16},    {"flower", 16}, {"slime", 16},     {"penguin", 16}, {"bird", 8},
                            {"beaver", 16}, {"gopher", 8},  {"butterfly", 8},  {"bear", 16}};

}  // namespace

void GameSetupBeforeDisplay() {
  TGlimmer& game = *Glimmer();
  SetupPlayers();
  ConnectPlayerRecords();
  FailIfNotRead(LoadResourceManifest(game.ProgramFolder));
  FailIfNotRead(LoadLevelList(game.ProgramFolder));
  iPlayerDelay = ManifestInt("playerdelay", -1);
  SetLanguage(std::to_string(game.Language), game.ProgramFolder, [&](const LanguageRow& row) {
    game.Language = row.index;
    game.LanguagePath = row.path;
    // Saved, but not marked as a change: the crash recovery puts back the
    // defaults after a run that changed its settings, and this runs at every
    // start, so a game killed at any moment lost all the player's settings.
    game.IniUpdate(0);
  });
  ImageBank = std::make_shared<TImageBankNew>();
  ImageBank->SetPath(game.ImagePath);
  SoundBank = std::make_shared<TSoundBank>();
  SoundBank->SetPath(game.SoundPath);
  // Gameplay names its sounds; they come from the bank, effects on the game's
  // own channel and the gate's voice on the speech channel.
  SetGameSoundFunction([](const std::string& name, GameplaySoundChannel channel) {
    TGlimmer& g = *Glimmer();
    auto sound = SoundBank->Find(name);
    if (channel == GameplaySoundChannel::Speech) g.SpeechPlay(*sound, 1);
    else g.GameSoundPlay(g.GameSoundChannel, *sound, 0.0f);
  });
  // Controller mappings of the player's own, beside the game's data.
  platform::AddPadMappings(game.DataFile("data/gamecontrollerdb.txt"));
  const std::string font = game.DataFile("Data/fonts/bluebold.ttf");
  if (!LoadGameFonts(font)) ReportError("Error loading file " + font, 1);
}

void GameShowSplashes() {
  TGlimmer& game = *Glimmer();
  game.ZiruveSplash = ManifestInt("ShowZiruveLogo", 0);
  if (game.ZiruveSplash != 0) ZiruveSplash(0, 0, 0, 0);
  ShowSplash("./data/logo.png", "", 1, 0);
}

void GameLoadResources(TScreen* next) {
  TGlimmer& game = *Glimmer();
  game.MusicLoad(ManifestValue("mainmenumusic", 0), 1);
  platform::BeginFrame();
  platform::SetClearColor(0, 0, 0);
  platform::Clear();
  FlipScreen();
  ImageBank->Load("loadingsmall", "", -1, 1);
  ImageBank->Load("clicktocontinue", "", -1, 1);

  auto loadingScreen = std::make_shared<TLoadingScreenNew>();
  game.LoadingScreen = loadingScreen;
  TLoadingScreenNew& loading = *loadingScreen;
  loading.SpecialLoadNew(ManifestValue("loadingscreen", 0), ManifestValue("loadingbar", 0),
                         ManifestValue("loadingmessagescreen", 0));
  loading.LoadingBar.Mode = 1;
  loading.LoadingBar.x = ManifestInt("title_loadingbar", 0);
  loading.LoadingBar.y = ManifestInt("title_loadingbar", 1);
  loading.SetSteps(kLoadingBarSteps);
  loading.Destination = next;
  game.MoveBar();

  for (const char* name : kSounds) {
    SoundBank->Load(std::string(name) + ".ogg", 1.0f, 1.0f, name, 0);
    game.MoveBar();
  }

  auto pointer = std::make_shared<TMousePointerNew>();
  pointer->offsetx = 2;
  pointer->Load("pointer");
  game.Mouse = pointer;
  game.MoveBar();
  ImageBank->Load("particle1", "particle1", -1, 1);
  game.MoveBar();
  for (int i = 0; i < 6; ++i) {
    ImageBank->LoadAnim(ManifestValue("character" + std::to_string(i) + "wavepath", -1), 48, 48, 0, 10, -1, 1);
    game.MoveBar();
  }
  ImageBank->LoadAnim("characters", 48, 48, 0, 6, -1, 1);
  game.MoveBar();
  ImageBank->LoadAnim("footsteps", 48, 48, 0, 4, -1, 1);
  game.MoveBar();
  for (const char* name : {"b_slider", "potion_yellow", "potion_blue", "potion_red", "zoomin", "zoomout",
                           "key_orange", "key_purple", "key_red", "key_yellow", "dialog_small", "paused"}) {
    ImageBank->Load(name, name, -1, 1);
    game.MoveBar();
  }
  for (const char* arrow : {"Mouse_Move_North.png", "Mouse_Move_South.png", "Mouse_Move_West.png",
                            "Mouse_Move_East.png"}) {
    ImageBank->LoadNoMid(arrow, "", -1);
    game.MoveBar();
  }
  // Creature, glimmer, fire and shimmer strips come by their path from the
  // program folder; the bank knows them by the file's name ("bee", "glimmer").
  auto addStrip = [&](const std::string& path, int frames, int flags, int midHandle) {
    auto image = std::make_shared<TGameImage>();
    image->LoadAnim(game.DataFile(path), 48, 48, 0, frames, flags, midHandle);
    std::string stem = path.substr(path.find_last_of("/\\") + 1);
    stem = stem.substr(0, stem.find('.'));
    image->name = UpperCase(stem);
    ImageBank->Images.push_back(image);
    game.MoveBar();
  };
  for (const Strip& s : kCreatures) addStrip(ManifestValue(s.key, 0), s.frames, 1, 1);
  addStrip(ManifestValue("glimmerpath", -1), 90, -1, 0);
  addStrip(ManifestValue("firepath", -1), 4, -1, 1);
  addStrip(ManifestValue("shimmer1path", -1), 8, -1, 1);

  game.SpritePausedCreate(ImageBank->Find("paused")->image);
  game.MoveBar();
  LoadBestScores();
  game.MoveBar();
  // The title screen loads behind the bar (its first load also decides who
  // plays: the name prompt, the player manager or the last player).
  if (!game.CurrentTScreen && game.TitleTScreen) {
    game.TitleTScreen->Load();
    game.MoveBar();
  }
  game.CurrentTScreen = &loading;
  game.MusicPlay(1);
  pointer->ParticleFunc = PointerSparkles;
  if (!platform::HasFocus()) game.SuspendedEvent = 1;
}
