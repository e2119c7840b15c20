/*
 * Runs modal dialogs: a base TDialog with OK, Yes/No and text-entry variants. Start activates the
 * dialog, lays it out and sets Game->IgnoreEscapeKey. Each tick Manage first runs the opening or
 * closing animation, then the button menu, then the variant's keys and clicks, which call Close
 * with 1 or -1. Close either finalises at once or starts the closing animation. Finalise clears
 * Active, may restore the Escape setting and publishes CloseResult. Size comes from the
 * background, the caption or a fixed width plus the variant's own parts, and Draw shifts every
 * part by the slide offset.
 */
#include "ui/Dialog.h"

#include <cctype>
#include <cmath>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/PlayerName.h"
#include "gfx/DrawHelpers.h"
#include "gfx/Support.h"
#include "ui/WidgetSupport.h"

namespace {
constexpr int kEscape = 27, kKeyN = 78, kKeyY = 89;
}

// ---- TDialog ----

void TDialog::Init(const std::string& caption, const platform::TexturePtr& face, int width, int height, int px,
                   int py) {
  Caption = TLabel::CreateSpecial(caption, 0, 0, 1, 0);
  Background = face;
  DialogColor = TColor::Create(0, 0, 0, 1.0f);
  w = width;
  h = height;
  x = px;
  y = py;
  // A non-zero width stays fixed; a width of 0 lets CalcSize size the dialog to its caption.
  FixedWidth = width != 0 ? 1 : 0;
}

void TDialog::Start() {
  // Both results are cleared, so a reused dialog does not report its previous close.
  CloseResult = CloseResultTemp = 0;
  CalcAll();
  MenuPosition();
  if (Game) {
    // The old value is kept for Finalise, which puts it back only when ReenableEscapeKey is set.
    OldIgnoreEscapeKey = Game->IgnoreEscapeKey;
    Game->IgnoreEscapeKey = 1;
  }
  Active = 1;
  // The random direction overwrites Slide, so later Starts keep that direction.
  if (Slide == 5) Slide = gfx::RandomInt(1, 4);
  // The offset is computed before the first Draw, so a dialog that is still opening starts in its
  // slid position.
  CalcOffset();
}

void TDialog::SetupCaption(const platform::FontPtr& font, const TColorPtr& colour, const TShadowPtr& shadow) {
  Caption->ImageFont = font;
  Caption->Color = colour;
  Caption->Shadow = shadow;
  CalcAll();
  MenuPosition();
}

void TDialog::SetTransitions(float openMs, float closeMs, float dim, int fade) {
  if (openMs > 0) {
    TransitionIn = TAnimation::Create(openMs, 0, 0, 0);
    // The opening animation and its sound start here, when the transitions are set, not in Start.
    TransitionIn->Start();
    Transitioning = Opening;
    platform::ChannelRef none;
    PlayWidgetSound(SlideInSound, none);
  }
  if (closeMs > 0) TransitionOut = TAnimation::Create(closeMs, 0, 0, 0);
  DimBackground = dim;
  FadeDialog = fade;
}

void TDialog::CalcAll() {
  CalcSize();
  SetLabelsXY();
}

float TDialog::CaptionHeight() const { return Caption ? Caption->CalcHeight() : 0.0f; }
bool TDialog::CaptionWrapped() const { return Caption && Caption->WordWrap > 0; }

void TDialog::CalcSize() {
  if (Caption) {
    Caption->CalcSize();
  }
  if (Background) {
    // A background image sets the size, with its handle at its top-left corner.
    platform::SetHandle(Background, 0, 0);
    w = platform::Info(Background).width;
    h = platform::Info(Background).height;
  } else if (!FixedWidth && Caption) {
    // For example, a caption 300 wide with Border 20 gives w = 340.
    w = static_cast<int>(Caption->W) + 2 * Border;
  }
  if (FixedWidth && Caption && Caption->W > static_cast<float>(w - 2 * Border)) {
    // An over-wide caption wraps to the inner width, never to less than 1.
    Caption->WordWrap = std::max(w - 2 * Border, 1);
    Caption->PreCalcWordWrap();
    Caption->CalcSize();
  }
  CalcXY();
}

void TDialog::CalcXY() {
  // Without Centre, x and y keep the values passed to Init.
  if (!Centre) return;
  x = (ScreenWidth - w) / 2;
  y = (ScreenHeight - h) / 2;
}

void TDialog::CalcOffset() {
  OffsetX = OffsetY = 0;
  if (Transitioning == None || Slide <= 0) return;
  float r = 0;
  if (Transitioning == Opening && TransitionIn)
    r = TransitionIn->GetRatio();
  else if (Transitioning == Closing && TransitionOut)
    r = TransitionOut->GetRatioInv();
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h), extra = static_cast<float>(SlideExtra);
  // The slide directions are 1 up past the top edge, 2 right past the screen's width, 3 down past
  // its height and 4 left past x = 0. With y = 200, h = 100, SlideExtra 10 and r = 1, case 1 gives
  // -310, so the bottom sits 10 above the top.
  switch (Slide) {
    case 1: OffsetY = r * (-fy - fh - extra); break;
    case 2: OffsetX = r * (static_cast<float>(ScreenWidth) + extra - fx); break;
    case 3: OffsetY = r * (static_cast<float>(ScreenHeight) + extra - fy); break;
    case 4: OffsetX = r * (-fx - fw - extra); break;
    default: break;
  }
}

int TDialog::CaptionGetCentredX() { return x + w / 2; }

int TDialog::MenuGetCentredX() { return x + (w - (Menu ? Menu->CalcWidth() : 0)) / 2; }

void TDialog::HeaderLoad(const std::string& file, float px, float py) {
  Header = TSprite::Create(TGameImage::Create(ui::ImageFile(file + Ext), -1, 0), px, py);
}

void TDialog::SetLabelsXY() {
  if (!Caption) return;
  // With both offsets 0 the caption is placed automatically; otherwise the offsets are absolute
  // screen coordinates.
  if (CaptionOX == 0 && CaptionOY == 0) {
    Caption->X = static_cast<float>(CaptionGetCentredX());
    // A wrapped or vertically centred caption is centred on the dialog's middle; otherwise its top
    // sits one Border below the dialog's top.
    if (CaptionWrapped() || CaptionCentreVert)
      Caption->Y = static_cast<float>(y + h / 2) - CaptionHeight() / 2;
    else
      Caption->Y = static_cast<float>(y + Border);
  } else {
    Caption->X = static_cast<float>(CaptionOX);
    Caption->Y = static_cast<float>(CaptionOY);
  }
  Caption->X += static_cast<float>(CaptionOffsetX);
  Caption->Y += static_cast<float>(CaptionOffsetY);
}

void TDialog::MenuPosition() {
  if (Menu) Menu->ManageNoSound();
}

void TDialog::PlaceMenuAtBottom(TMenu& menu) {
  CalcAll();
  if (MenuOX == 0 && MenuOY == 0) {
    // The menu is centred horizontally with its bottom one Border above the dialog's bottom.
    menu.SetX(static_cast<float>(x + (w - menu.CalcWidth()) / 2));
    menu.SetY(static_cast<float>(y + h - menu.h - Border));
  } else {
    menu.SetX(static_cast<float>(MenuOX));
    menu.SetY(static_cast<float>(MenuOY));
  }
  // A silent menu tick lets the menu update without sounds.
  menu.ManageNoSound();
}

void TDialog::SimulateClick(TMenu& menu, const std::string& buttonName) {
  if (auto button = menu.FindButton(buttonName)) button->SimulateClick();
}

int TDialog::Manage() { return ManageCore(); }

// Returns 0 when the dialog is inactive, 2 on the tick the closing animation ends (the dialog is
// then finalised), and 1 otherwise.
int TDialog::ManageTransitions() {
  if (!Active) return 0;
  // When the opening ends, the parts become opaque and the activate sound starts on a channel kept
  // in FadeChannel, so closing can fade it. Flushing the input keeps presses made during the
  // animation from acting.
  if (TransitionIn && TransitionIn->Manage()) {
    Transitioning = None;
    if (FadeDialog) SetAlphas(1.0f);
    if (ActivateSound) {
      platform::ChannelRef own;
      FadeChannel = PlayWidgetSound(ActivateSound, own);
    }
    FlushInput();
  }
  if (TransitionOut) {
    if (TransitionOut->Manage()) {
      if (FadeDialog) SetAlphas(0);
      Transitioning = None;
      FlushInput();
      Finalise();
      if (FadeChannel) FadeChannel->SetVolume(0);
      return 2;
    }
    if (Transitioning == Closing && FadeChannel) {
      const float volume = Game ? static_cast<float>(Game->SoundVolume) / 100.0f : 1.0f;
      // The volume falls with the closing ratio: SoundVolume 80 at ratio 0.5 gives 0.4.
      FadeChannel->SetVolume(volume * TransitionOut->GetRatio());
    }
  }
  CalcOffset();
  return 1;
}

int TDialog::ManageCore() {
  const int r = ManageTransitions();
  // A 2 (just finalised) becomes 1 so the caller goes on to read CloseResult; a 0 stays 0.
  if (r != 1) return r == 2 ? 1 : 0;
  if (Menu) {
    // When disabled or closing, the buttons only fade their glow; while opening, the menu is left
    // alone.
    if (Disabled || Transitioning == Closing)
      Menu->ManageFixedGlowOnly();
    else if (Transitioning == None)
      Menu->Manage();
  }
  return 1;
}

void TDialog::DrawFace() {
  const float fx = static_cast<float>(x) + OffsetX, fy = static_cast<float>(y) + OffsetY;
  if (Background) {
    DrawImageWithShadow(Background, fx, fy, Shadow.get());
  } else {
    if (DialogColor) DialogColor->ApplyNoAlpha();
    // The colour's own alpha is multiplied by the dialog's fade alpha.
    platform::SetAlpha(Alpha * (DialogColor ? DialogColor->Alpha : 1.0f));
    DrawRectWithShadow(fx, fy, static_cast<float>(w), static_cast<float>(h), Shadow.get());
    platform::SetColor(255, 255, 255);
  }
  platform::SetAlpha(Alpha);
}

int TDialog::Draw() {
  if (!Active) return 0;
  float a = 1.0f, d = DimBackground;
  if (Transitioning == Opening && TransitionIn) {
    // Opening uses the inverse ratio and closing the plain ratio, both for the fade alpha a and
    // for the dim strength d.
    if (FadeDialog) a = TransitionIn->GetRatioInv();
    if (DimBackground != 0) d = TransitionIn->GetRatioInv() * DimBackground;
  } else if (Transitioning == Closing && TransitionOut) {
    if (FadeDialog) a = TransitionOut->GetRatio();
    if (DimBackground != 0) d = TransitionOut->GetRatio() * DimBackground;
  }
  Alpha = a;
  if (d > 0) DimScreen(d);
  platform::SetBlend(platform::Blend::Alpha);
  platform::SetAlpha(a);
  // The alphas of the parts are pushed only when the dialog is not opaque; ManageTransitions sets
  // them to 1 when the opening ends.
  if (a != 1.0f) SetAlphas(a);
  DrawFace();
  DoDrawHighlight(a);
  if (Header) {
    const float hx = Header->x, hy = Header->y;
    // The header shifts only while the dialog slides and gets its position back after drawing.
    if (Slide) {
      Header->x += OffsetX;
      Header->y += OffsetY;
    }
    Header->Draw();
    Header->x = hx;
    Header->y = hy;
  }
  if (Caption) Caption->Draw(OffsetX, OffsetY);
  if (Menu && MenuShow) Menu->Draw(OffsetX, OffsetY);
  // Each picture has its own scale and angle, plus an optional black shadow whose alpha is the
  // shadow's alpha times a.
  auto drawPicture = [&](const TGameImagePtr& pic, int px, int py, float scale, float angle,
                         const TShadowPtr& shadow) {
    if (!pic) return;
    platform::SetScale(scale, scale);
    platform::SetRotation(angle);
    if (shadow) {
      platform::SetColor(0, 0, 0);
      platform::SetAlpha(shadow->Alpha * a);
      platform::DrawImage(pic->image, static_cast<float>(px) + shadow->X + OffsetX,
                          static_cast<float>(py) + shadow->Y + OffsetY, 0);
      platform::SetColor(255, 255, 255);
      platform::SetAlpha(a);
    }
    platform::DrawImage(pic->image, static_cast<float>(px) + OffsetX, static_cast<float>(py) + OffsetY, 0);
    platform::SetScale(1, 1);
    platform::SetRotation(0);
  };
  drawPicture(Picture, PictureX, PictureY, PictureScale, PictureAngle, PictureShadow);
  drawPicture(Picture2, Picture2X, Picture2Y, Picture2Scale, Picture2Angle, Picture2Shadow);
  platform::SetAlpha(1.0f);
  return 1;
}

void TDialog::SetAlphas(float a) {
  if (Header) Header->Alpha = a;
  if (Menu) Menu->SetAlpha(a);
  if (Caption && Caption->Color) Caption->Color->Alpha = a;
}

void TDialog::DoDrawHighlight(float a) {
  if (!DrawHighlight) return;
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(0.5f * a);
  const float fx = static_cast<float>(x) + OffsetX, fy = static_cast<float>(y) + OffsetY;
  // Only the top and left edges are drawn.
  platform::DrawLine(fx, fy, fx + static_cast<float>(w - 1), fy);
  platform::DrawLine(fx, fy, fx, fy + static_cast<float>(h - 1));
  platform::SetAlpha(a);
}

// Without a closing animation the result comes back at once; otherwise Close returns 0 and the
// result arrives through CloseResult when the animation ends.
int TDialog::Close(int result) {
  CloseResultTemp = result;
  if (!TransitionOut) {
    Finalise();
    return result;
  }
  TransitionOut->Start();
  Transitioning = Closing;
  platform::ChannelRef none;
  PlayWidgetSound(SlideOutSound, none);
  return 0;
}

void TDialog::Finalise() {
  Active = 0;
  if (ReenableEscapeKey && Game) Game->IgnoreEscapeKey = OldIgnoreEscapeKey;
  // CloseResult is set only here, so it stays 0 until the dialog is finalised.
  CloseResult = CloseResultTemp;
}

void TDialog::Kill() {
  if (Caption) Caption->Kill();
  Background.reset();
  Shadow.reset();
  DialogColor.reset();
  if (Menu) Menu->Kill();
  Menu.reset();
  Header.reset();
  Picture.reset();
  Picture2.reset();
  ActivateSound.reset();
  SlideInSound.reset();
  SlideOutSound.reset();
  FadeChannel.reset();
}

// ---- TDialogOK ----

std::shared_ptr<TDialogOK> TDialogOK::Create(const std::string& caption, const platform::TexturePtr& face, int width,
                                             int height, int px) {
  auto d = std::make_shared<TDialogOK>();
  d->Init(caption, face, width, height, px, 0);
  d->MenuCreate();
  return d;
}

void TDialogOK::MenuCreate() {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
  // Enter and, by default, Space press the OK button.
  Menu->AddQuick("OK", "")->OKButton = 1;
  MenuPosition();
}

void TDialogOK::CalcSize() {
  TDialog::CalcSize();
  // Without a background, h is the menu height plus Gap, two Borders and the caption's height.
  if (!Background) h = static_cast<int>(static_cast<float>(MenuHeight(Menu) + Gap + 2 * Border) + CaptionHeight());
}

void TDialogOK::MenuPosition() {
  if (Menu)
    PlaceMenuAtBottom(*Menu);
  else
    CalcAll();
}

int TDialogOK::Manage() {
  if (ManageCore() == 0) return 0;
  // CloseResult is non-zero here only on the tick the closing animation ends, because after
  // Finalise clears Active, ManageCore returns 0.
  if (CloseResult) return CloseResult;
  // No keys or clicks count while a transition runs.
  if (Transitioning) return 0;
  if (!Menu) return 0;
  if (GameKeyHit(kEscape)) {
    SimulateClick(*Menu, "OK");
    // OKClick returns 1 at once without a closing animation, else 0 now and 1 when the animation
    // ends.
    return OKClick();
  }
  if (Menu->Clicked("OK")) return OKClick();
  return 0;
}

int TDialogOK::OKClick() { return Close(1); }

// ---- TDialogYesNo ----

std::shared_ptr<TDialogYesNo> TDialogYesNo::Create(const std::string& caption, const platform::TexturePtr& face,
                                                   int width, int height, int px, int makeMenu) {
  auto d = std::make_shared<TDialogYesNo>();
  d->Init(caption, face, width, height, px, 0);
  // With makeMenu 0 the caller supplies the menu.
  if (makeMenu) d->MenuCreate(d->ButtonGap);
  return d;
}

void TDialogYesNo::MenuCreate(int gap) {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
  Menu->AddPair("Yes", "No", gap, "");
  if (auto yes = Menu->FindButton("Yes")) yes->OKButton = 1;
  MenuPosition();
}

void TDialogYesNo::CalcSize() {
  TDialog::CalcSize();
  if (!Background) h = static_cast<int>(static_cast<float>(MenuHeight(Menu) + Gap + 2 * Border) + CaptionHeight());
}

void TDialogYesNo::MenuPosition() {
  if (Menu)
    PlaceMenuAtBottom(*Menu);
  else
    CalcAll();
}

int TDialogYesNo::Manage() {
  if (ManageCore() == 0) return 0;
  if (CloseResult) return CloseResult;
  if (Transitioning) return 0;
  if (!Menu) return 0;
  // Keys are checked before clicks: Escape or N answer No (-1), Y answers Yes (1), and
  // SimulateClick shows the matching button as pressed.
  if (GameKeyHit(kEscape) || GameKeyHit(kKeyN)) {
    SimulateClick(*Menu, "No");
    return NoClick();
  }
  if (GameKeyHit(kKeyY)) {
    SimulateClick(*Menu, "Yes");
    return YesClick();
  }
  // When both buttons report a click, No wins.
  if (Menu->Clicked("No")) return NoClick();
  if (Menu->Clicked("Yes")) return YesClick();
  return 0;
}

int TDialogYesNo::YesClick() { return Close(1); }
int TDialogYesNo::NoClick() { return Close(-1); }

void TDialogYesNo::ClickSound() {
  if (!Menu) return;
  if (auto yes = Menu->FindButton("Yes")) yes->PlayClick();
}

// ---- TDialogTextInput ----

std::shared_ptr<TDialogTextInput> TDialogTextInput::Create(const std::string& caption, const std::string& text,
                                                           int maxLength, const platform::TexturePtr& face, int width,
                                                           int px, int py, int maxPixelWidth) {
  auto d = std::make_shared<TDialogTextInput>();
  // A height of 0 lets CalcSize work out the height.
  d->Init(caption, face, width, 0, px, py);
  d->InitText(text, maxLength, maxPixelWidth);
  return d;
}

void TDialogTextInput::InitText(const std::string& text, int maxLength, int maxPixelWidth) {
  Text = TLabel::CreateSpecial(text, 0, 0, 0, 0);
  BoxColor = TColor::Create(0, 0, 0, 1.0f);
  TextInput = std::make_shared<TTextInput>();
  TextInput->MaxLength = maxLength;
  TextInput->MaxPixelWidth = maxPixelWidth;
}

void TDialogTextInput::MenuCreate(int withCancel, int gap) {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
  if (withCancel)
    Menu->AddPair("OK", "Cancel", gap, "");
  else
    Menu->AddQuick("OK", "");
  if (auto ok = Menu->FindButton("OK")) ok->OKButton = 1;
  MenuPosition();
}

void TDialogTextInput::SetupText(const platform::FontPtr& font, const TColorPtr& colour, const TShadowPtr& shadow,
                                 int fixedWidth) {
  Text->ImageFont = font;
  Text->Color = colour;
  Text->Shadow = shadow;
  Text->CalcSize();
  // The entry starts with the label's text at the label's position.
  TextInput->Init(font, Text->Text, static_cast<int>(Text->X), static_cast<int>(Text->Y));
  // Start sets BlockKeys back to 1.
  if (Game) Game->BlockKeys = 0;
  if (colour) TextInput->TextCol->Copy(*colour);
  if (shadow)
    TextInput->TextShadow->Copy(*shadow);
  else
    TextInput->TextShadow.reset();
  TextInput->DrawDots = fixedWidth;
  TextInput->AllowNull = AllowNull;
  TMenu* menu = ButtonMenu();
  // Escape may abort the entry only when a Cancel button exists.
  if (!menu || !menu->FindButton(CancelName())) TextInput->AllowEscToAbort = 0;
  if (menu)
    if (auto ok = menu->FindButton(OKName())) ok->OKButtonUseSpace = 0;
  MenuPosition();
}

void TDialogTextInput::Start() {
  TDialog::Start();
  if (Game) Game->BlockKeys = 1;
}

float TDialogTextInput::TextHeight() const { return Text ? Text->CalcHeight() : 0.0f; }

void TDialogTextInput::CalcSize() {
  TDialog::CalcSize();
  if (!Background) {
    const TMenu* menu = ButtonMenu();
    // For example, a menu 40 high, Gap 10, Border 15, a caption 30 and text 25 give h = 40 + 20 +
    // 30 + 30 + 25 = 145.
    h = static_cast<int>(static_cast<float>((menu ? menu->h : 0) + 2 * Gap + 2 * Border) + CaptionHeight() +
                         TextHeight());
  }
}

void TDialogTextInput::SetLabelsXY() {
  TDialog::SetLabelsXY();
  if (!Text) return;
  if (TextOX == 0 && TextOY == 0) {
    // Without offsets, the text sits inside the box borders and one Gap below the caption; offsets
    // are absolute coordinates.
    Text->X = static_cast<float>(x + BoxBorderH + TextBorder);
    Text->Y = (Caption ? Caption->Y : static_cast<float>(y)) + CaptionHeight() + static_cast<float>(Gap);
  } else {
    Text->X = static_cast<float>(TextOX);
    Text->Y = static_cast<float>(TextOY);
  }
  if (TextInput) {
    TextInput->X = static_cast<int>(Text->X);
    // The input field follows the label, lowered by TextYOffset.
    TextInput->Y = static_cast<int>(Text->Y + static_cast<float>(TextYOffset));
  }
}

void TDialogTextInput::MenuPosition() {
  if (TMenu* menu = ButtonMenu())
    PlaceMenuAtBottom(*menu);
  else
    CalcAll();
}

// Returns 0 while open, -1 on cancel, and on acceptance 1 or OKClickedFunc's positive value. A
// follow-up screen returns 1 when it ends.
int TDialogTextInput::Manage() {
  if (!Active) return 0;
  // After acceptance, a follow-up screen, if one exists, takes over the ticks until its Logic
  // returns 1.
  if (OKClickedScreen) {
    if (OKClickedScreen->Logic() == 1) {
      OKClickedScreen->Kill();
      OKClickedScreen.reset();
      return 1;
    }
    return 0;
  }
  // The transitions run here too, so that a text dialog given them still
  // opens and closes (the game gives it none).
  if (ManageTransitions() == 2) return CloseResult;
  if (!Active) return 0;
  TMenu* menu = ButtonMenu();
  // An error dialog holds all input until it closes; then the entry is reset so the player can
  // edit again.
  if (DialogOK) {
    if (DialogOK->Manage() == 0) return 0;
    DialogOK->Kill();
    DialogOK.reset();
    if (menu) menu->ManageNoSound();
    TextInput->Reset();
  }
  if (Transitioning) return 0;
  // As used here, 1 means the entry was confirmed with Enter and -1 means it was aborted.
  const int edited = TextInput->Manage();
  if (edited == 1) {
    // On refusal OKClick plays the click sound itself; on success it is played here.
    if (OKClick(1)) {
      ClickSound();
      Accepted();
      return ProcessOKClickedFunc();
    }
    // Refused without a message to show: the player types on.
    if (!DialogOK) TextInput->Reset();
    return 0;
  }
  if (edited == -1) {
    ClickSound();
    return CancelClick();
  }
  if (!menu) return 0;
  menu->Manage();
  // A mouse click on OK plays the button's own sound, so no ClickSound is needed here.
  if (menu->Clicked(OKName())) {
    if (OKClick(0)) {
      TextInput->Finish();
      Accepted();
      return ProcessOKClickedFunc();
    }
    return 0;
  }
  auto cancel = menu->FindButton(CancelName());
  if (cancel) {
    const bool clicked = menu->Clicked(CancelName()) != 0;
    // Escape counts only through an active Cancel button that was not clicked; the key has no
    // press sound, so ClickSound supplies one.
    const bool escape = !clicked && cancel->Active && GameKeyHit(kEscape);
    if (clicked || escape) {
      TextInput->Finish();
      if (escape) ClickSound();
      return CancelClick();
    }
  }
  return 0;
}

int TDialogTextInput::OKClick(int playSound) {
  std::string& text = TextInput->Text;
  // Trimming and capitalising change the stored text itself, so both the check and the caller see
  // the result.
  if (TrimSpaces) text = std::string(TrimPlayerName(text));
  // Only an ASCII lower-case first letter is raised.
  if (UppercaseFirstChar && !text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  // An empty entry that may not be empty is ignored silently, before any check.
  if (text.empty() && AllowNull == 0) return 0;
  if (ErrorCheckFunc) {
    std::string message;
    // A check that returns -1 refuses the entry. Its message may open an error dialog with
    // ReenableEscapeKey 0, so closing that dialog leaves Escape still ignored.
    if (ErrorCheckFunc(text, message) == -1) {
      if (playSound) ClickSound();
      if (ErrorDialogFunc) DialogOK = ErrorDialogFunc(message);
      if (DialogOK) DialogOK->ReenableEscapeKey = 0;
      return 0;
    }
  }
  // Returns 1 even when a closing animation has only just started.
  Close(1);
  return 1;
}

int TDialogTextInput::ProcessOKClickedFunc() {
  if (!OKClickedFunc) return 1;
  const int r = OKClickedFunc(*this);
  // A positive value from OKClickedFunc is passed on. Otherwise the dialog is made active again
  // and keeps running, although Close has already set its result.
  if (r > 0) return r;
  Active = 1;
  return 0;
}

int TDialogTextInput::CancelClick() {
  // Closed with -1, so that a closing transition reports Cancel too.
  Close(-1);
  // Returns -1 at once; with a closing animation, -1 comes again when it ends.
  return -1;
}

void TDialogTextInput::ClickSound() {
  if (TMenu* menu = ButtonMenu())
    if (auto ok = menu->FindButton(OKName())) ok->PlayClick();
}

void TDialogTextInput::DrawEntry() {
  if (DrawBox && Text && BoxColor) {
    BoxColor->Apply();
    // The box spans the dialog's width less BoxBorderH on each side, and reaches BoxBorderV above
    // and below the text.
    platform::DrawRect(static_cast<float>(x + BoxBorderH), Text->Y - static_cast<float>(BoxBorderV),
                       static_cast<float>(w - 2 * BoxBorderH), TextHeight() + static_cast<float>(2 * BoxBorderV));
    BoxColor->Restore();
  }
  if (TextInput) TextInput->Draw();
}

int TDialogTextInput::Draw() {
  // DrawDisabled skips the dialog, the entry and the error dialog, but a follow-up screen is still
  // drawn.
  if (!DrawDisabled) {
    if (!TDialog::Draw()) return 0;
    DrawEntry();
    if (DialogOK) DialogOK->Draw();
  }
  if (OKClickedScreen) OKClickedScreen->Draw();
  return 1;
}

void TDialogTextInput::Kill() {
  TDialog::Kill();
  if (Text) Text->Kill();
  BoxColor.reset();
  // An entry still being edited is finished when the dialog is killed.
  if (TextInput && TextInput->Active) TextInput->Finish();
  if (DialogOK) DialogOK->Kill();
  DialogOK.reset();
}
