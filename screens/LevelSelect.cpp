/*
 * Runs the level select map: a background, a localized title picture, an OK button and one button
 * per level placed at the coordinates given in the level list and coloured by its level state.
 * While the hint flag is set, Logic opens a hint dialog, and while that dialog exists it blocks
 * all other input. Otherwise Logic handles arrow-key focus, pointer hover and clicks, and choosing
 * an open level fades to the play screen with this screen as its way back. Draw layers the title,
 * the menu, the level buttons, a glow on the focused level and the name of the hovered or focused
 * level.
 */
#include "screens/LevelSelect.h"

#include <cstdlib>

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "gameplay/GameText.h"
#include "gameplay/MousePointerNew.h"
#include "gameplay/PlayingGame.h"
#include "players/GlimmerProfile.h"
#include "players/LevelState.h"
#include "readers/Glimmer.h"
#include "readers/LevelEntry.h"
#include "readers/LevelList.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"
#include "ui/WidgetSupport.h"
#include "screens/JourneyScreens.h"

// Logic reads this flag on every frame and ShowHint clears it, so the hint opens once for each
// time the flag is set.
bool bLevelSelectHintPending = true;

namespace {

// A button's name is its level's index.
int ButtonLevel(const TButton& button) { return std::atoi(button.name.c_str()); }

// Neighbouring buttons on the road come closer than their square pictures
// are wide: a button answers the pointer only over its round face, so a
// corner of one square never clicks the level next to it.
int PointerOffFace(TButton& button) {
  // A button with no picture counts the pointer as off its face (1), so it never takes hover or
  // clicks by shape.
  if (!button.image || !button.image->image) return 1;
  const TMouseState& pointer = ui::Pointer();
  // The pointer is made relative to the button's x and y; for example, a pointer at (130, 210)
  // over a button at (100, 200) samples pixel (30, 10).
  const int px = pointer.x - static_cast<int>(button.x);
  const int py = pointer.y - static_cast<int>(button.y);
  if (px < 0 || py < 0 || px >= button.w || py >= button.h) return 1;
  // The pixel's top byte is read as alpha, and any value at or above kFaceAlpha counts as face
  // (0).
  return (platform::TexturePixel(button.image->image, px, py) >> 24) >= kFaceAlpha ? 0 : 1;
}

platform::TexturePtr DialogFace() {
  // The bank's copy is used when it has been loaded; otherwise the file is loaded from the image
  // folder.
  if (auto face = FindBankTexture("dialog_small")) return face;
  return LoadImageOrFail(Game->ImageFile("dialog_small.png"), -1);
}

}  // namespace

// The name is centred on x 100 unless half its width would pass the 8-pixel margin. A
// 200-pixel-wide name gives 100 - 100 = 0, which is below 8, so it starts left-aligned at x 8. A
// 160-pixel-wide name gives 20 and stays centred.
PageText LevelNameStyle(const std::string& levelName) {
  constexpr int kMargin = 8;
  PageText s;
  s.x = 100;
  s.y = 20;
  s.align = 1;
  s.fontSize = 30;
  s.r = s.g = s.b = 150;
  const int width = platform::TextWidth(GameFont(s.fontSize), levelName);
  if (100 - width / 2 < kMargin) {
    s.x = kMargin;
    s.align = 0;
  }
  return s;
}

// With states 1,1,0,0 the first open level is 2, so levels 0 and 1 are pink, level 2 is green and
// level 3 is blue. Any other state gets no picture.
std::string LevelButtonImage(int state, int index, int firstOpen) {
  if (state == 1) return "levelbutton_pink";
  if (state == 0) return index == firstOpen ? "levelbutton_green" : "levelbutton_blue";
  return "";
}

void TLevelSelect::Load() {
  TGlimmer& game = *Glimmer();
  name = "levelselect";
  ImageLoad(ManifestValue("selectlevelpath", 0), 2);
  // The title picture is chosen by the current language, and its handle at (0, 0) makes Draw put
  // its corner at the screen corner.
  imgTitle = LoadImageOrFail(game.DataFile("data/localize/" + game.LanguagePath + "/maptitle.png"), 3);
  if (imgTitle) platform::SetHandle(imgTitle, 0, 0);
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 0);
  NewMenu->AddNewLocalized(ManifestValue(kLevelSelectOK, -1), GameFont(40));
  NewMenu->KeyFocus = TMenu::kFocusTabOnly;   // the arrows walk the levels
  // No level is focused after loading; the arrow keys set the focus later.
  focusLevel_ = -1;
  game.FadeMusic = 0;
  BuildLevelButtons();
}

void TLevelSelect::BuildLevelButtons() {
  lvlButtonList.clear();
  const int levels = static_cast<int>(LevelList.size());
  // Only a profile whose level states are entirely empty gets fresh ones; existing states are
  // kept.
  if (TGlimmer* game = Glimmer(); game && game->CurrentProfile && game->CurrentProfile->LevelStatus.empty()) {
    // A player without level states starts with only the first level done.
    game->CurrentProfile->LevelStatus = FreshLevelStatus(levels);
    FillLevelStates(game->CurrentProfile->LevelStatus);
  }
  // The first level with state 0 among the stored states, or -1 when there is none; that level
  // gets the green button.
  int firstOpen = -1;
  for (int i = 0; i < levels && i < kLevelStates; ++i)
    if (aLevelState[static_cast<std::size_t>(i)] == 0) {
      firstOpen = i;
      break;
    }
  for (int i = 0; i < levels; ++i) {
    auto button = std::make_shared<TButton>();
    // Levels beyond the stored states count as state 0 and show blue, since the first open level
    // is always within the stored states.
    const int state = i < kLevelStates ? aLevelState[static_cast<std::size_t>(i)] : 0;
    const std::string picture = LevelButtonImage(state, i, firstOpen);
    // A button left without a picture has no image, and PointerOffFace then keeps it out of hover
    // and clicks.
    if (!picture.empty()) button->Load(picture, picture, "", "", 0, 0, 1);
    button->MouseOverUserFunction = PointerOffFace;
    // The name is the index as text, which ButtonLevel reads back with atoi.
    button->SetName(std::to_string(i));
    button->Init();
    const std::string& line = LevelList[static_cast<std::size_t>(i)];
    // A missing or non-numeric coordinate field gives 0 through atoi, placing the button at the
    // screen edge.
    button->SetPosition(static_cast<float>(std::atoi(LevelFieldOf(line, kLevelX).c_str())),
                        static_cast<float>(std::atoi(LevelFieldOf(line, kLevelY).c_str())));
    lvlButtonList.push_back(button);
  }
}

void TLevelSelect::Start() {
  TScreen::Start();
  StartMapMusic();
  // Directional mouse handling stays off on the map; ChooseLevel turns it back on for play.
  if (TGlimmer* game = Glimmer()) game->DisableDirectionalMouseState = 1;
  Game->GameFade.Init(DefaultFadeLength, 0, TGameFade::NoChannel, 1, 0);
}

void TLevelSelect::Kill() {
  // Releases the menu, the title picture and any open hint; Load rebuilds them on the next visit.
  TScreen::Kill();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
  imgTitle.reset();
  if (msgSelectLevelMessage) msgSelectLevelMessage->Kill();
  msgSelectLevelMessage.reset();
}

int TLevelSelect::SetEscDestination() {
  // Escape returns to whatever Destination points to, or to the title or exit screen when it is
  // unset.
  Game->DestinationTScreen = Destination ? Destination : TitleOrExit();
  return 0;
}

void TLevelSelect::ShowHint() {
  TGlimmer& game = *Glimmer();
  game.DisableDirectionalMouseState = 1;
  // The pointer's image is set to 0 while the hint is open.
  if (TMousePointerNew* pointer = GamePointer()) pointer->iPointerImage = 0;
  msgSelectLevelMessage = TDialogOKHint::Create("", DialogFace(), 0, 0, 0);
  msgSelectLevelMessage->Picture = TGameImage::Create(game.DataFile("./data/graphics/levelselecthint.png"), -1, 1);
  msgSelectLevelMessage->txtCaption = Localize("levelselectmsg");
  msgSelectLevelMessage->Start();
  msgSelectLevelMessage->DialogColor = TColor::Create(0, 0, 0, 1.0f);
  msgSelectLevelMessage->PictureX = 260;
  msgSelectLevelMessage->PictureY = 310;
  // After it closes Escape stays ignored here until the next visit.
  msgSelectLevelMessage->ReenableEscapeKey = 0;
  // The flag is cleared here so that Logic does not create the dialog again on the next frame.
  bLevelSelectHintPending = false;
}

bool TLevelSelect::LevelOpen(int level) {
  // Level 0 shares level 1's test, since both look at state 0; any other level is open when the
  // state of the level before it is 1. With states 1,0, levels 0 and 1 are open and level 2 is
  // closed. Levels beyond the list or the stored states are closed.
  const int before = level == 0 ? 1 : level;
  return before - 1 >= 0 && before - 1 < kLevelStates && level < static_cast<int>(LevelList.size()) &&
         aLevelState[static_cast<std::size_t>(before - 1)] == 1;
}

// Returns true only on a frame when an open level already had focus and Enter was pressed. The
// focus is dropped when the pointer moves away from where it was when focus was set, when Tab
// gives OK the focus, or when the focused level is out of range or closed.
bool TLevelSelect::ManageLevelFocus() {
  constexpr int kEnter = 13, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
  const TMouseState& m = ui::Pointer();
  if (focusLevel_ >= 0 && (m.x != focusPointerX_ || m.y != focusPointerY_)) focusLevel_ = -1;   // the mouse took over
  if (NewMenu->Focus >= 0) focusLevel_ = -1;                                                   // Tab went to OK
  if (focusLevel_ >= static_cast<int>(lvlButtonList.size()) || (focusLevel_ >= 0 && !LevelOpen(focusLevel_)))
    focusLevel_ = -1;
  const int before = focusLevel_;
  int step = 0;
  // Right and Down step forward while Left and Up step back, so opposite keys pressed together
  // cancel out and Right plus Down moves two levels.
  if (GameKeyHit(kRight)) ++step;
  if (GameKeyHit(kDown)) ++step;
  if (GameKeyHit(kLeft)) --step;
  if (GameKeyHit(kUp)) --step;
  if (step != 0) {
    const int levels = static_cast<int>(lvlButtonList.size());
    int at = focusLevel_;
    if (at < 0) {
      // The first arrow lands on the newest open level, the one to play next.
      for (int i = levels - 1; i >= 0 && at < 0; --i)
        if (LevelOpen(i)) at = i;
    } else {
      const int dir = step > 0 ? 1 : -1;
      // Each step skips closed levels. If no open level lies further on, the loop stops: with
      // levels 0 to 2 open, focus on 2 and Right pressed, the focus stays on 2.
      for (int moved = 0; moved != step;) {
        int next = at + dir;
        while (next >= 0 && next < levels && !LevelOpen(next)) next += dir;
        if (next < 0 || next >= levels) break;   // the ends of the road stop it
        at = next;
        moved += dir;
      }
    }
    // The focus changes only when an open level was found. The pointer's position is recorded so
    // that only real mouse movement clears the focus.
    if (at >= 0) {
      focusLevel_ = at;
      NewMenu->Focus = -1;
      focusPointerX_ = m.x;
      focusPointerY_ = m.y;
      txtLevelName = LevelFieldOf(LevelList[static_cast<std::size_t>(at)], kLevelName);
      lvlButtonList[static_cast<std::size_t>(at)]->PlayMouseOver();
    }
  }
  if (before < 0 && focusLevel_ >= 0) {
    // An Enter from before the focus appeared (nothing read it) is not meant for it.
    GameKeyHit(kEnter);
    return false;
  }
  return focusLevel_ >= 0 && GameKeyHit(kEnter);
}

void TLevelSelect::ChooseLevel(const TButton& button, int k) {
  // The number k is the button's place in the list; buttons are built in index order, so it equals
  // the level.
  const int level = ButtonLevel(button);
  if (!LevelOpen(level)) return;
  if (!SelectLevel(k)) return;   // a level whose map cannot be used is not started
  iLevelIndex = level;
  // The switch to the play screen is made only when the fade starts.
  if (!Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0)) return;
  Game->DestinationTScreen = &PlayScreen();
  // The play screen comes back here when it leaves.
  PlayScreen().Destination = this;
  // Directional mouse handling is turned back on for play.
  if (TGlimmer* game = Glimmer()) game->DisableDirectionalMouseState = 0;
}

void TLevelSelect::Logic() {
  TScreen::Logic();
  if (bLevelSelectHintPending) ShowHint();
  // The dialog is destroyed once Manage returns nonzero, and the play screen's input is paused by
  // 300.
  if (msgSelectLevelMessage && msgSelectLevelMessage->Manage() != 0) {
    msgSelectLevelMessage->Kill();
    msgSelectLevelMessage.reset();
    PlayScreen().SetInputPause(300);
  }
  // While the hint is open, no focus, menu button or level button is handled.
  if (msgSelectLevelMessage) return;

  // During a fade the keys are not read at all, so the focus cannot move and Enter cannot choose a
  // second level.
  if (!Game->GameFade.Active && ManageLevelFocus()) {
    const auto& button = lvlButtonList[static_cast<std::size_t>(focusLevel_)];
    ChooseLevel(*button, focusLevel_);
  }
  NewMenu->Manage();
  for (auto& button : lvlButtonList) button->Manage();
  int k = 0;
  for (auto& button : lvlButtonList) {
    // The hovered level's name stays shown after the pointer leaves, until another level is
    // hovered or focused.
    if (button->MouseOver) {
      const int level = ButtonLevel(*button);
      if (level >= 0 && level < static_cast<int>(LevelList.size()))
        txtLevelName = LevelFieldOf(LevelList[static_cast<std::size_t>(level)], kLevelName);
    }
    if (button->Clicked) ChooseLevel(*button, k);
    ++k;
  }
  // OK leads to the title or exit screen only when its fade starts.
  if (NewMenu->Clicked(kLevelSelectOK) && Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0))
    Game->DestinationTScreen = TitleOrExit();
}

void TLevelSelect::Draw() {
  TScreen::Draw();
  platform::SetBlend(platform::Blend::Alpha);
  if (imgTitle) platform::DrawImage(imgTitle, 0, 0, 0);
  NewMenu->Draw(0, 0);
  for (auto& button : lvlButtonList) button->Draw();
  if (focusLevel_ >= 0 && focusLevel_ < static_cast<int>(lvlButtonList.size())) {
    // The focused level glows: its picture once more, added to itself.
    const auto& button = lvlButtonList[static_cast<std::size_t>(focusLevel_)];
    if (button->image && button->image->image) {
      // The glow uses the Light blend at 60% alpha, and afterwards the blend and alpha are
      // restored for the text drawn next.
      platform::SetBlend(platform::Blend::Light);
      platform::SetAlpha(0.6f);
      platform::DrawImage(button->image->image, button->x, button->y);
      platform::SetAlpha(1.0f);
      platform::SetBlend(platform::Blend::Alpha);
    }
  }
  // The style is recomputed every frame, so a longer name switches to left alignment as soon as it
  // is shown.
  DrawPageText(txtLevelName, LevelNameStyle(txtLevelName));
  platform::SetColor(255, 255, 255);
  // The hint is drawn last so that it covers the whole map.
  if (msgSelectLevelMessage && msgSelectLevelMessage->Active) msgSelectLevelMessage->Draw();
}
