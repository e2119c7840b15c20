/*
 * Builds the options screen from manifest entries: two volume sliders, plus one centred menu with
 * the full-screen check box, credits and OK. Each frame Logic copies the slider values into the
 * game's music and sound volumes, so a change is heard at once. The check box toggles the display,
 * and its picture is then reloaded from the display's actual state. Every way out fades and sets
 * the next screen, but only OK writes the settings through IniUpdate.
 */
#include "screens/Options.h"

#include "core/Globals.h"
#include "gameplay/LocalizedPicture.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"
#include "ui/WidgetSupport.h"

namespace {

constexpr const char* kCheckBoxSettings = "fullscreencheckboxsettings";
constexpr const char* kFullScreenButton = "fullscreen";
constexpr const char* kCreditsButton = "option_credits_button";
constexpr const char* kOKButton = "option_ok_button";

// A volume slider from its manifest entry: x, y, track picture, knob picture.
std::shared_ptr<TGlimmerSlider> VolumeSlider(const std::string& key, int value) {
  auto field = [&](int i) { return ManifestValue(key, i); };
  auto slider = TGlimmerSlider::CreateSpecial(field(2), field(3), static_cast<float>(SettingInt(field(0))),
                                              static_cast<float>(SettingInt(field(1))), 0, "", 24);
  // The slider starts at the stored volume, so opening the screen does not change what is heard,
  // since Logic applies the slider value every frame.
  slider->SetValue(value);
  return slider;
}

// What the check box shows: the display as it is (a window forced for this
// run shows as a window, whatever the saved setting).
int ShowsFullScreen() { return Game->FullScreen == 1 && Game->ForceWindowedMode == 0 ? 1 : 0; }

void FadeTo(TScreen* next) {
  // The next screen is set only when GameFade.Init reports success.
  if (Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0)) Game->DestinationTScreen = next;
}

}  // namespace

void TOptions::Load() {
  TGlimmer& game = *Glimmer();
  name = "options";
  ImageLoad(ManifestValue("optionspath", 0), 2);
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 0);
  imgTitle = LoadLocalizedPicture("Options.png");
  MusicSlider = VolumeSlider("musicslidersettings", game.MusicVolume);
  SoundSlider = VolumeSlider("soundslidersettings", game.SoundVolume);
  LoadToggle(ShowsFullScreen(), kFullScreenButton);
  // The box is moved to its fixed spot before CentreVert, which then shifts it along with the
  // whole menu.
  if (auto box = NewMenu->FindButton(kFullScreenButton)) box->SetPosition(kFullScreenBoxX, kFullScreenBoxY);
  NewMenu->AddNewLocalized(ManifestValue(kCreditsButton, -1), GameFont(40));
  NewMenu->AddNewLocalized(ManifestValue(kOKButton, -1), GameFont(40));
  // Centring comes after all buttons are added, because the shift depends on the menu's total
  // height. For example, a menu 275 pixels tall puts the box at y 125 + (475 - 275) / 2 = 225.
  NewMenu->CentreVert();
  // FadeMusic is cleared so that leaving this screen does not fade the music.
  game.FadeMusic = 0;
}

void TOptions::LoadToggle(int state, const std::string& buttonName) {
  // Field 3 of the check box entry is the full-screen picture and field 2 the windowed one. The
  // same file serves as both the normal and the mouse-over picture.
  const std::string file = ManifestValue(kCheckBoxSettings, state ? 3 : 2);
  NewMenu->AddNew(file, file, buttonName, 0, 0, 1);
}

void TOptions::ReloadToggleButton(const TButtonPtr& button, int state, const std::string& buttonName) {
  if (!button) return;
  const std::string file = ManifestValue(kCheckBoxSettings, state ? 3 : 2);
  // The button is reloaded in place, so it keeps its spot in the menu. Load is given no name, so
  // the upper-cased name and the menu's sounds are set again afterwards.
  button->Load(file, file, "", "", 0, 0, 1);
  button->name = ui::Upper(buttonName);
  button->SoundMouseOver = NewMenu->SoundMouseOver;
  button->SoundClick = NewMenu->SoundClick;
}

void TOptions::Start() { TScreen::Start(); }

void TOptions::Kill() {
  TScreen::Kill();
  imgTitle.reset();
  MusicSlider.reset();
  SoundSlider.reset();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
}

void TOptions::Logic() {
  TGlimmer& game = *Glimmer();
  TScreen::Logic();
  if (!NewMenu) return;
  NewMenu->Manage();
  MusicSlider->Manage();
  // The volume follows the slider every frame, including while the screen fades out.
  game.MusicSetVolume(MusicSlider->Value, 0);
  SoundSlider->Manage();
  game.SoundSetVolume(SoundSlider->Value, 0);
  if (NewMenu->Clicked(kFullScreenButton)) {
    game.ToggleFullScreen();
    // The new picture comes from ShowsFullScreen after the toggle, not from the click, so a window
    // forced for this run still shows as windowed.
    ReloadToggleButton(NewMenu->FindButton(kFullScreenButton), ShowsFullScreen(), kFullScreenButton);
  }
  if (NewMenu->Clicked(kCreditsButton)) {
    TScreen* credits = game.ScreenOrTitle(game.CreditsTScreen);
    // When ScreenOrTitle falls back to the title, the title's Destination is left untouched;
    // otherwise the credits lead back here.
    if (credits != game.TitleTScreen) credits->Destination = this;
    FadeTo(credits);
  }
  if (NewMenu->Clicked(kOKButton)) {
    // Only this exit writes the settings file.
    game.IniUpdate(1);
    FadeTo(game.TitleTScreen);
  }
}

void TOptions::Draw() {
  TScreen::Draw();
  platform::SetBlend(platform::Blend::Alpha);
  if (imgTitle) platform::DrawImage(imgTitle, 0, 0);
  if (NewMenu) NewMenu->Draw(0, 0);
  if (MusicSlider) MusicSlider->Draw();
  if (SoundSlider) SoundSlider->Draw();
  platform::SetColor(255, 255, 255);
}

int TOptions::SetEscDestination() {
  // Escape returns to the screen that opened this one, or to the title when none was set.
  Game->DestinationTScreen = Destination ? Destination : Glimmer()->TitleTScreen;
  return 0;
}
