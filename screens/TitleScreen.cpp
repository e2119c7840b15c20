/*
 * The title screen: it loads the background, heading picture and localised menu, then on first
 * entry asks for a player name or opens the player manager. Logic gives the name prompt first
 * claim, then the player manager, and only reaches the menu when neither is active. Start sends a
 * new player to the intro and others to the journal, after loading the chosen character's sheets
 * for play. Every menu target gets this screen as its Destination, so Escape or OK there comes
 * back here. Draw stacks background, title, character, menu, heading, the open dialog and the
 * welcome name.
 */
#include "screens/TitleScreen.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "gameplay/GameText.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/LocalizedPicture.h"
#include "gfx/ImageBank.h"
#include "gfx/Text.h"
#include "platform/Files.h"
#include "players/GlimmerProfile.h"
#include "players/PlayerManagerNew.h"
#include "players/SelectProfile.h"
#include "readers/Glimmer.h"
#include "screens/LoadingScreenNew.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"
#include "screens/TitleState.h"
#include "ui/GameDialogs.h"
#include "core/PlayerName.h"

namespace {

// The title character's wave runs 10 frames over 2000 ms.
constexpr int kWaveFrames = 10;
constexpr float kWaveMs = 2000;
// Play sheets are cut into 48-pixel square cells: 32 frames for walking and 10 for the wave.
constexpr int kPlayerCell = 48;
constexpr int kSheetFrames = 32;

std::string CharacterKey(int character, const char* suffix) {
  // The character number is clamped first; for example character 2 with "wavepath" gives the key
  // "character2wavepath".
  return "character" + std::to_string(ClampCharacter(character)) + suffix;
}

int ManifestNumber(const char* key, int field) { return SettingInt(ManifestValue(key, field)); }

void FadeTo(TScreen* next, int channel) {
  // `channel` says what fades along with the screen: nothing for the menu screens, the music when
  // quitting.
  Game->GameFade.Init(DefaultFadeLength, 1, channel, 1, 0);
  Game->DestinationTScreen = next;
}

// A current player the game can play with.
bool HasPlayer() {
  const auto& profile = Glimmer()->CurrentProfile;
  // A player counts only if a profile is loaded and its name passes IsValidPlayerName.
  return profile && IsValidPlayerName(profile->Name);
}

// The current character's walking sheet and start animation, for play. A
// missing file ends the program.
void LoadCharacterForPlay(int character) {
  TGlimmer& game = *Glimmer();
  const std::string sheet = ManifestValue(CharacterKey(character, "sheetpath"), -1);
  const std::string wave = ManifestValue(CharacterKey(character, "wavepath"), -1);
  GameplayImages.playerSheet =
      LoadAnimImageOrFail(game.DataFile(sheet), kPlayerCell, kPlayerCell, 0, kSheetFrames, -1);
  // The sheet's manifest value is a full data path, while the wave's is a bare name looked up
  // under ./data/graphics as a .png.
  GameplayImages.playerWave = LoadAnimImageOrFail(game.DataFile("./data/graphics/" + wave + ".png"), kPlayerCell,
                                                  kPlayerCell, 0, kWaveFrames, -1);
}

}  // namespace

int CharacterCount(const std::string& text) {
  int count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

int ChangePlayerFontSize(const std::string& label) {
  const int n = CharacterCount(label);
  // Ten characters or fewer get size 40, 11 to 18 get 30, and more get 22; for example a
  // 12-character label is drawn at 30.
  return n > 18 ? 22 : n > 10 ? 30 : 40;
}

int HeadingFontSize(const std::string& heading) {
  const int n = CharacterCount(heading);
  // Ten characters or fewer get size 70, 11 to 18 get 42, and more get 30.
  return n > 18 ? 30 : n > 10 ? 42 : 70;
}

TSpritePtr TTitleScreen::MakeCharacterSprite(int character) {
  auto sprite = TSprite::Create(ImageBank->Find(ManifestValue(CharacterKey(character, "wavepath"), -1)),
                                static_cast<float>(ManifestNumber("titlecharactersprite", 0)),
                                static_cast<float>(ManifestNumber("titlecharactersprite", 1)));
  // Starts the wave loop: 10 frames spread over 2000 ms.
  sprite->SetupAnim(kWaveFrames, kWaveMs, 1, 0, 0);
  return sprite;
}

void TTitleScreen::Load() {
  TGlimmer& game = *Glimmer();
  // Coming from the loading screen: everything was loaded behind it.
  if (game.LoadingScreen && game.CurrentTScreen == game.LoadingScreen.get()) return;
  // No current screen means this is the program's first screen, the only case that asks for a
  // player.
  const bool firstTime = game.CurrentTScreen == nullptr;
  name = "title";
  // A later visit redraws the loading screen while the pictures reload.
  if (!firstTime && game.LoadingScreen) game.LoadingScreen->DrawLoading(1);
  ImageLoad("mainmenu.png", -1);
  // The background's handle is its centre, so Draw places it by the screen's midpoint.
  platform::MidHandle(Image);
  imageScreenTitle = LoadLocalizedPicture("menu.png");
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 10);
  NewMenu->SetShadow(1, 3.0f, 3.0f, 0.4f);
  for (const char* key : kTitleButtonKeys) {
    // The sixth button starts in size 40, then gets a size that fits the character count of its
    // translated label.
    auto button = NewMenu->AddNewLocalized(ManifestValue(key, -1), GameFont(key == kTitleButtonKeys[5] ? 40 : 38));
    if (key == kTitleButtonKeys[5]) button->Font = GameFont(ChangePlayerFontSize(button->sLabel));
  }
  game.FadeMusic = 1;
  platform::PrecacheTexture(Image);
  NewMenu->Precache();
  // The name prompt or player check happens only on the first load of the program run.
  if (firstTime) PromptForName();
}

void TTitleScreen::PromptForName() {
  TGlimmer& game = *Glimmer();
  if (!platform::FolderExists(game.ProfilePath))
    ReportError("Failed to read directory '" + game.ProfilePath + "'", 1);
  bool anyPlayer = false;
  for (const std::string& file : platform::ListFiles(game.ProfilePath)) {
    // Only ".dat" files whose name before the extension is a valid player name count as players.
    if (file.size() <= 4 || file.compare(file.size() - 4, 4, ".dat") != 0) continue;
    if (IsValidPlayerName(file.substr(0, file.size() - 4))) anyPlayer = true;
  }
  if (!anyPlayer) {
    // With no player files, the name prompt opens instead of loading a profile.
    bShowingNamePrompt = 1;
    SetupPrompt();
    return;
  }
  game.CurrentProfile = CreateGlimmerProfile(game.ProfileName);
  game.CurrentProfile->Load();
  // A profile whose stored name fails the check cannot be played, so the player manager opens to
  // choose or create one.
  if (!IsValidPlayerName(game.CurrentProfile->Name)) {
    // A nameless player's file is a stray: nobody can choose it.
    const std::string stray = game.ProfilePath + ".dat";
    if (platform::FileExists(stray)) platform::DeleteFile(stray);
    ShowPlayerManager();
  }
}

void TTitleScreen::SetupPrompt() { EnterName = CreateNamePrompt(0); }

int TTitleScreen::SetupWelcome() {
  TGlimmer& game = *Glimmer();
  if (!game.CurrentProfile) return 0;
  sWelcome = game.CurrentProfile->Name;
  game.CurrentProfile->Load();
  // The stored character is clamped before it picks the sprite's manifest keys.
  iChosenCharacter = ClampCharacter(game.CurrentProfile->ChosenCharacter);
  CharacterSprite = MakeCharacterSprite(iChosenCharacter);
  return 1;
}

void TTitleScreen::ShowPlayerManager() {
  // The main menu rests under the manager: no button stays lit.
  if (NewMenu) NewMenu->ClearMouseOver();
  PlayerManager = OpenPlayerManager();
  // Creating a player in the manager also clears the name-prompt flag, so the character and
  // welcome can show.
  PlayerManager->PlayerCreatedFunc = [] { bShowingNamePrompt = 0; };
  Game->FixedRateLogic.Init();
}

void TTitleScreen::Start() {
  TScreen::Start();
  bShowingNamePrompt = 0;
  // The sprite is rebuilt on every start, since the character may have changed since the last
  // visit.
  CharacterSprite = MakeCharacterSprite(iChosenCharacter);
  if (!EnterName) {
    SetupWelcome();
  } else {
    bShowingNamePrompt = 1;
    EnterName->Start();
    if (EnterName->TextInput) {
      // The prompt's input moves down 40 pixels and its text follows, so they stay aligned; the
      // caption below moves 65 pixels.
      EnterName->TextInput->Y += 40;
      if (EnterName->Text) EnterName->Text->Y = static_cast<float>(EnterName->TextInput->Y);
    }
    if (EnterName->Caption) {
      EnterName->Caption->Y += 65;
      EnterName->Caption->Color = TColor::Create(100, 100, 100, 1.0f);
    }
  }
  // A player manager opened behind the loading screen keeps Escape for itself.
  if (PlayerManager && PlayerManager->Active) Game->IgnoreEscapeKey = 1;
  Game->GameFade.Init(DefaultFadeLength, 0, TGameFade::NoChannel, 1, 0);
  Game->FixedRateLogic.Init();
}

void TTitleScreen::Kill() {
  TScreen::Kill();
  if (EnterName) EnterName->Kill();
  EnterName.reset();
  if (PlayerManager) PlayerManager->Kill();
  PlayerManager.reset();
  imageScreenTitle.reset();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
  CharacterSprite.reset();
}

void TTitleScreen::Logic() {
  TGlimmer& game = *Glimmer();
  if (EnterName) {
    const int result = EnterName->Manage();
    // A result of 1 means a name was accepted: that profile is selected, the welcome is set up and
    // the prompt closes.
    if (result == 1) {
      SelectProfile(EnterName->TextInput ? EnterName->TextInput->Text : std::string());
      SetupWelcome();
      EnterName->Kill();
      EnterName.reset();
    }
    if (result != 0 && NewMenu) NewMenu->ManageNoSound();
    // While the prompt is active, nothing else on the screen reacts.
    if (EnterName && EnterName->Active) return;
  }
  if (PlayerManager) {
    const int result = PlayerManager->Manage();
    if (result != 0) {
      PlayerManager->Kill();
      PlayerManager.reset();
      SetupWelcome();
      if (NewMenu) NewMenu->ManageNoSound();
    }
    // The same rule holds for an active player manager: the menu below gets no input.
    if (PlayerManager && PlayerManager->Active) return;
  }
  TScreen::Logic();
  if (!NewMenu) return;
  NewMenu->Manage();
  if (CharacterSprite) CharacterSprite->ManageAnim();

  if (NewMenu->Clicked(kChangePlayerButton)) ShowPlayerManager();
  if (NewMenu->Clicked(kStartButton)) {
    if (!HasPlayer()) {
      // Nobody to play as: choose or make a player first.
      ShowPlayerManager();
    } else {
      // A LevelStatus beginning "1,0" counts as a new game and goes to the intro; for example
      // "1,0,0" goes to the intro, while "2,1,0" goes to the journal.
      const bool newGame = game.CurrentProfile->LevelStatus.rfind("1,0", 0) == 0;
      TScreen* next = game.ScreenOrTitle(newGame ? game.IntroTScreen : game.JournalTScreen);
      // When ScreenOrTitle falls back to this screen, no Destination is set, so the title does not
      // point at itself.
      if (next != this) next->Destination = this;
      // The level map is reached later from the intro or journal, and it too is pointed back at
      // the title.
      if (game.LevelSelectTScreen) game.LevelSelectTScreen->Destination = this;
      LoadCharacterForPlay(iChosenCharacter);
      FadeTo(next, TGameFade::NoChannel);
    }
  }
  auto openFromTitle = [&](TScreen* screen) {
    TScreen* next = game.ScreenOrTitle(screen);
    if (next != this) next->Destination = this;
    FadeTo(next, TGameFade::NoChannel);
  };
  if (NewMenu->Clicked(kOptionsButton)) openFromTitle(game.OptionsTScreen);
  if (NewMenu->Clicked(kHighScoreButton)) openFromTitle(game.HighScoresTScreen);
  if (NewMenu->Clicked(kHelpButton)) openFromTitle(game.HelpTScreen);
  // Quitting fades the music with the screen, unlike the other exits.
  if (NewMenu->Clicked(kQuitButton)) FadeTo(game.ExitScreen.get(), TGameFade::MusicChannel);
}

void TTitleScreen::Draw() {
  if (Image) {
    platform::SetBlend(platform::Blend::Solid);
    platform::DrawImage(Image, ScreenWidth / 2, ScreenHeight / 2);
  }
  platform::SetBlend(platform::Blend::Alpha);
  if (imageScreenTitle) platform::DrawImage(imageScreenTitle, 0, 0);
  // The character shows only once a player is welcomed and no name prompt is pending.
  if (CharacterSprite && !sWelcome.empty() && !bShowingNamePrompt) CharacterSprite->Draw();
  if (NewMenu) NewMenu->Draw(0, 0);

  const std::string heading = Localize("mainmenu");
  platform::SetFont(GameFont(HeadingFontSize(heading)));
  SetTextShadow(3.0f, 3.0f, 0.4f);
  DrawTextShadowed(kHeadingX, kHeadingY, heading, 0);

  const bool promptOpen = EnterName && EnterName->Active;
  const bool managerOpen = PlayerManager && PlayerManager->Active;
  if (EnterName) EnterName->Draw();
  if (PlayerManager) PlayerManager->Draw();
  // The welcome name is hidden while any dialog or prompt is open, so it never draws over them.
  if (!promptOpen && !managerOpen && !bShowingNamePrompt && !sWelcome.empty()) {
    DrawTextLines(sWelcome, static_cast<float>(ManifestNumber("titlecharacterwelcome", 0)),
                  static_cast<float>(ManifestNumber("titlecharacterwelcome", 1)), 1, 0, 0, 0, 0, GameFont(28), 0, 0,
                  1, nullptr, false, -1);
  }
  platform::SetColor(255, 255, 255);
}
