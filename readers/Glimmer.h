#pragma once
// The game's own game object: the framework's TGame with the game's folders,
// settings (language, walking speed), the current player, the best-score
// table and the gameplay sound channel.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Game.h"
#include "core/LoadingScreen.h"
#include "platform/Audio.h"
#include "platform/Draw.h"

class TGlimmerProfile;      // players/GlimmerProfile.h
class TNewHighScoreList;    // players/NewHighScoreList.h

class TGlimmer : public TGame {
 public:
  TGlimmer();
  ~TGlimmer() override;

  // The game's folders (beside the framework's own of the same names).
  std::string ImagePath = "data/graphics/";
  std::string SoundPath = "data/sounds/";
  std::string MusicPath = "data/music/";
  std::string ProfilePath;                         // shared data folder + "profiles/"
  std::shared_ptr<TGlimmerProfile> CurrentProfile;
  int Language = 0;                                // 0 English .. 5 Spanish
  std::string LanguagePath = "English";
  platform::ChannelRef GameSoundChannel;           // channel for gameplay effects
  int DisableDirectionalMouseState = 1;
  std::shared_ptr<TNewHighScoreList> NewHighScores;
  int PlayerSpeed = 1;                             // walking speed 1..4
  std::shared_ptr<TLoadingScreen> LoadingScreen;   // the game's loading screen, set at start-up

  // The game's screens, made once at start-up (GameScreens.h). Where a menu
  // leads to a screen the game does not have (null here), it leads to the
  // title screen instead.
  TScreen* TitleTScreen = nullptr;
  TScreen* OptionsTScreen = nullptr;
  TScreen* HelpTScreen = nullptr;
  TScreen* CreditsTScreen = nullptr;
  TScreen* CharacterSelectTScreen = nullptr;
  TScreen* LevelSelectTScreen = nullptr;
  TScreen* JournalTScreen = nullptr;
  TScreen* IntroTScreen = nullptr;         // the first intro page (a new game)
  TScreen* HighScoresTScreen = nullptr;
  // The screen `screen`, or the title screen while there is none.
  TScreen* ScreenOrTitle(TScreen* screen) const { return screen ? screen : TitleTScreen; }

  void Init(int soundDriverChoice) override;
  void SetDefaultPaths() override;
  void IniFill() override;
  void IniExtract() override;
  void MoveBar() override;
  std::string MusicFilePath(const std::string& file) const override { return DataFile(MusicPath + file); }

 private:
  bool loadingFrameShown_ = false;   // a loading frame is on the screen
  uint64_t loadingFrameMs_ = 0;      // when it was presented
};

// The one game object, as the game's class.
TGlimmer* Glimmer();

// The game font ("bluebold.ttf") at one of the sizes loaded at start-up:
// 14, 16, 18, 22, 28, 30, 38, 40, 42, 50, 60, 70. Another size gives the
// nearest loaded one.
platform::FontPtr GameFont(int size);
// Loads the twelve sizes from the game's font file; false when it is missing.
bool LoadGameFonts(const std::string& ttfPath);
