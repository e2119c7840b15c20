/*
 * Runs the in-game popup menu over the play screen. Load builds the buttons, the full-screen
 * toggle and three sliders from manifest entries; Logic handles Escape, the fades and the buttons
 * each tick; DrawMenu draws the panel. One menu holds both pages: the options page is shown by
 * turning the main buttons off and popupback and fullscreen on, and OptionsPage reads that state
 * back. While the fade-out runs, input is ignored, and when it ends the input is flushed and the
 * menu becomes inactive.
 */
#include "gameplay/GameMenu.h"

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/MiniMap.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Undo.h"
#include "gfx/Text.h"
#include "ui/WidgetSupport.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"

namespace {

constexpr int kEscapeKey = 27;
constexpr const char* kFullScreenSettings = "popupfullscreencheckboxsettings";
// The main page's buttons, in the order they are added; "popupback" is the options page's.
constexpr const char* kMainButtons[6] = {"showmap", "restartlevel", "exitlevel", "popupoptions", "returntogame",
                                         "undolastmove"};

// A name with no matching button is ignored.
void SetButtonActive(TMenuNew& menu, const std::string& name, int active) {
  if (auto b = menu.FindButton(name)) b->Active = active;
}

void SetDirectionalDisabled(int disabled) {
  if (TGlimmer* g = Glimmer()) g->DisableDirectionalMouseState = disabled;
}

void ScreenFadeTo(TScreen* next) {
  Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0);
  Game->DestinationTScreen = next;
}

// Where leaving a level goes: the level select, or out of the game while
// there is none.
TScreen* LevelSelectOrExit() {
  if (TScreen* s = PlayLinks().levelSelect) return s;
  return Game->ExitScreen.get();
}

template <class S>
std::shared_ptr<S> MakeSlider(const std::string& key) {
  // Fields 2 and 3 of the slider's manifest entry are passed as they are; fields 0 and 1 are
  // turned into numbers through SettingInt and passed as floats.
  auto field = [&](int i) { return ManifestValue(key, i); };
  return S::CreateSpecial(field(2), field(3), static_cast<float>(SettingInt(field(0))),
                          static_cast<float>(SettingInt(field(1))), 0, "", 24);
}

}  // namespace

float PopupDimAlpha(const TAnimation& fadeIn, const TAnimation& fadeOut) {
  // Here the fade-in is checked first, while PopupContentAlpha checks the fade-out first; with
  // neither active the veil holds at 0.5.
  if (fadeIn.Active) return 0.5f * fadeIn.GetRatioInvSine();
  if (fadeOut.Active) return 0.5f * fadeOut.GetRatioSine();
  return 0.5f;
}

float PopupContentAlpha(const TAnimation& fadeIn, const TAnimation& fadeOut) {
  if (fadeOut.Active) return fadeOut.GetRatio();
  if (fadeIn.Active) return fadeIn.GetRatioInv();
  return 1.0f;
}

void StartPopupFadeOut(TAnimation& fadeIn, TAnimation& fadeOut) {
  fadeOut.Counter = 0;
  fadeOut.Start();
  // A fade-in that was cut short fades out from where it stood.
  fadeOut.Counter = fadeIn.Active ? fadeIn.Length[0] - fadeIn.Counter : fadeOut.Length[0];
  fadeIn.Active = 0;
}

platform::TexturePtr LoadLocalizedPicture(const std::string& file) {
  const std::string path = Game->DataFile("data/localize/" + Glimmer()->LanguagePath + "/" + file);
  auto t = platform::LoadTexture(path, 3, 0xFFFFFF);
  // A failed load is reported, but the empty texture is still returned, so callers check it before
  // use.
  if (!t) ReportError("Error loading file " + path, 1);
  if (t) platform::SetHandle(t, 0, 0);
  return t;
}

void TGameMenu::Load() {
  imgSmallOptions = LoadLocalizedPicture("smalloptions.png");
  imgSmallMenu = LoadLocalizedPicture("smallmenu.png");
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 0);
  // The main buttons are added in kMainButtons order with labels from the manifest, then
  // popupback, then the toggle.
  for (const char* button : kMainButtons) NewMenu->AddNewLocalized(ManifestValue(button, -1), GameFont(40));
  NewMenu->AddNewLocalized(ManifestValue("popupback", -1), GameFont(40));
  LoadToggle(Game->FullScreen, "fullscreen");
  if (auto box = NewMenu->FindButton("fullscreen")) {
    // The toggle's position comes from fields 0 and 1 of the full-screen settings entry.
    box->x = static_cast<float>(SettingInt(ManifestValue(kFullScreenSettings, 0)));
    box->y = static_cast<float>(SettingInt(ManifestValue(kFullScreenSettings, 1)));
  }
  MusicSlider = MakeSlider<TGlimmerSlider>("popupmusicslidersettings");
  MusicSlider->SetValue(Game->MusicVolume);
  SoundSlider = MakeSlider<TGlimmerSlider>("popupsoundslidersettings");
  SoundSlider->SetValue(Game->SoundVolume);
  MovementSpeedSlider = MakeSlider<TGlimmerSpeedSlider>("popupmovementspeedslidersettings");
  MovementSpeedSlider->SetValue(Glimmer()->PlayerSpeed);
  ImageLoad("blank_popup.png", 0);
  // DrawMenu uses SecondImage as the panel on the options page and Image on the main page.
  SecondImage = LoadImageOrFail(Game->ImageFile("option_popup.png"), 0);
  if (SecondImage) platform::SetHandle(SecondImage, 0, 0);
  FadeIn = TAnimation::Create(200, 0, 0, 0);
  FadeOut = TAnimation::Create(200, 0, 0, 0);
  // Load leaves the menu hidden.
  Active = 0;
  NewMenu->Precache();
}

void TGameMenu::LoadToggle(int state, const std::string& name) {
  // A non-zero state picks field 3 of the full-screen settings, zero picks field 2; the same file
  // serves both button images.
  const std::string file = ManifestValue(kFullScreenSettings, state ? 3 : 2);
  NewMenu->AddNew(file, file, name, 0, 0, 1);
}

void TGameMenu::ReloadToggleButton(const TButtonPtr& button, int state, const std::string& name) {
  if (!button) return;
  const std::string file = ManifestValue(kFullScreenSettings, state ? 3 : 2);
  button->Load(file, file, "", "", 0, 0, 1);
  // After the reload, the button's name is set again in upper case and the menu's hover and click
  // sounds are copied onto it.
  button->name = ui::Upper(name);
  button->SoundMouseOver = NewMenu->SoundMouseOver;
  button->SoundClick = NewMenu->SoundClick;
}

void TGameMenu::SetDefaultBehavior() {
  // Back to the main page: all main buttons on, and the options page's back button and toggle off.
  for (const char* b : kMainButtons) SetButtonActive(*NewMenu, b, 1);
  SetButtonActive(*NewMenu, "popupback", 0);
  SetButtonActive(*NewMenu, "fullscreen", 0);
}

bool TGameMenu::OptionsPage() const {
  auto back = NewMenu ? NewMenu->FindButton("popupback") : nullptr;
  return back && back->Active;
}

// The speed slider is synced with PlayerSpeed again, since the speed can change outside the menu.
void TGameMenu::BeforeShow() { MovementSpeedSlider->SetValue(Glimmer()->PlayerSpeed); }

void TGameMenu::Logic() {
  TGlimmer& game = *Glimmer();
  // The widgets and sliders are managed every tick, even while the menu is hidden, and their
  // values are written to the volumes and PlayerSpeed each time.
  NewMenu->Manage();
  MusicSlider->Manage();
  game.MusicSetVolume(MusicSlider->Value, 0);
  SoundSlider->Manage();
  game.SoundSetVolume(SoundSlider->Value, 0);
  MovementSpeedSlider->Manage();
  game.PlayerSpeed = MovementSpeedSlider->Value;

  if (Active) {
    SetDirectionalDisabled(1);
    FadeIn->Manage();
    // When the fade-out ends, pending input is flushed so it does not carry over into play, and
    // the menu becomes inactive.
    if (FadeOut->Manage()) {
      FlushInput();
      Active = 0;
      return;
    }
    // The screen's own logic runs only while the menu is active and not fading out.
    if (!FadeOut->Active) TScreen::Logic();
  }
  // During a fade-out nothing else is handled, so neither Escape nor a click can act.
  if (FadeOut->Active) return;

  if (GameKeyHit(kEscapeKey)) {
    if (!Active) {
      // Escape shows the closed menu. With the menu open it turns directional mouse control back
      // on, plays the escape sound and hides the menu.
      Show(0);
    } else {
      SetDirectionalDisabled(0);
      game.EscapeSoundPlay();
      Hide();
    }
    return;
  }
  // Buttons are checked only while the menu is active, and each check is independent, so more than
  // one can act in the same tick.
  if (!Active) return;

  if (NewMenu->Clicked("fullscreen")) {
    game.ToggleFullScreen();
    // After the toggle, the button's images are reloaded for the new FullScreen state.
    ReloadToggleButton(NewMenu->FindButton("fullscreen"), game.FullScreen, "fullscreen");
  }
  if (NewMenu->Clicked("returntogame")) {
    SetDirectionalDisabled(0);
    Hide();
  }
  if (NewMenu->Clicked("showmap")) {
    ScreenFadeTo(&MiniMapScreen());
    // The minimap is given the owning play screen as its destination.
    MiniMapScreen().Destination = Owner;
  }
  if (NewMenu->Clicked("exitlevel")) {
    ScreenFadeTo(LevelSelectOrExit());
    Hide();
  }
  if (NewMenu->Clicked("popupoptions")) {
    // The page switch only flips which buttons are active; the same NewMenu serves both pages.
    for (const char* b : kMainButtons) SetButtonActive(*NewMenu, b, 0);
    SetButtonActive(*NewMenu, "popupback", 1);
    SetButtonActive(*NewMenu, "fullscreen", 1);
  }
  if (NewMenu->Clicked("restartlevel")) {
    ScreenFadeTo(Owner);
    // The fade goes back to the owning screen, whose Destination becomes the level select (null
    // when there is none).
    if (Owner) Owner->Destination = PlayLinks().levelSelect;
    SetDirectionalDisabled(0);
  }
  if (NewMenu->Clicked("undolastmove")) {
    UndoLastMove();
    SetDirectionalDisabled(0);
    Hide();
  }
  if (NewMenu->Clicked("popupback")) {
    // Back calls IniUpdate(1), loads the blank panel again and keeps the menu active. It stores
    // the mouse's Active state in MouseState (0 with no mouse), turns the mouse on and returns to
    // the main page.
    game.IniUpdate(1);
    ImageLoad("blank_popup.png", 0);
    Active = 1;
    NewMenu->ManageNoSound();
    MouseState = game.Mouse ? game.Mouse->Active : 0;
    if (game.Mouse) game.Mouse->On();
    SetDefaultBehavior();
  }
}

int TGameMenu::DrawMenu() {
  if (!Active) return 0;
  const bool options = OptionsPage();
  DrawVeilAndPanel(options ? SecondImage : Image);
  // The value from BeginContent is handed back to EndContent to close the content drawing.
  const float b = BeginContent();
  platform::SetFont(GameFont(40));
  platform::SetBlend(platform::Blend::Alpha);
  SetTextShadow(3.0f, 3.0f, 0.4f);
  if (options) {
    if (imgSmallOptions) platform::DrawImage(imgSmallOptions, 210, 85);
    MusicSlider->Draw();
    SoundSlider->Draw();
    MovementSpeedSlider->Draw();
  } else if (imgSmallMenu) {
    platform::DrawImage(imgSmallMenu, 210, 85);
  }
  NewMenu->Draw(0, 0);
  EndContent(b);
  // Returns 1 when the menu was drawn, 0 when it is inactive.
  return 1;
}

void TGameMenu::Kill() {
  // After KillPopup, the textures and sliders built in Load are released.
  KillPopup();
  SecondImage.reset();
  MusicSlider.reset();
  SoundSlider.reset();
  MovementSpeedSlider.reset();
}
