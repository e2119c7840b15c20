/*
 * Loads and runs a button whose face is built from a left cap, a stretched middle piece and a
 * right cap, each in a highlighted and a normal look, with a label over the middle.
 * LoadLocalizedButton builds both looks and the localised label, then calls Init. Manage hit-tests
 * the pointer against the normal look's pieces and raises MouseOver, the hover sound and Clicked.
 * Draw chooses the look from MouseOver and Disabled and centres the label on the middle piece. The
 * pictures are shared pointers, and Kill drops them after TButton::Kill.
 */
#include "ui/LocalizedButton.h"

#include <algorithm>

#include "core/Globals.h"
#include "gfx/DrawHelpers.h"
#include "gfx/Text.h"
#include "readers/Localization.h"
#include "ui/WidgetSupport.h"

namespace {
// An absent picture counts as size 0, so the width sums still work when a piece failed to load.
int WidthOf(const TGameImagePtr& picture) { return picture ? picture->w : 0; }
int HeightOf(const TGameImagePtr& picture) { return picture ? picture->h : 0; }
}  // namespace

void TLocalizedButton::LoadLocalizedButton(const std::string& buttonName, const std::string& textKey,
                                           const std::string& leftHi, const std::string& middleHi,
                                           const std::string& rightHi, const std::string& leftLo,
                                           const std::string& middleLo, const std::string& rightLo, int px, int py,
                                           int middleWidth, int /*centred*/, int highlightColour,
                                           int normalColour) {
  SetName(buttonName);
  sLabel = Localize(textKey);
  unColor = highlightColour;
  hiColor = normalColour;
  Image_Left_Highlight = TGameImage::Create(ui::ImageFile(leftHi), -1, 0);
  Image_Right_Highlight = TGameImage::Create(ui::ImageFile(rightHi), -1, 0);
  Image_Left_UnSelect = TGameImage::Create(ui::ImageFile(leftLo), -1, 0);
  Image_Right_UnSelect = TGameImage::Create(ui::ImageFile(rightLo), -1, 0);
  // A stretch to nothing would leave no picture at all: at least one pixel.
  const int mw = std::max(middleWidth, 1), mh = std::max(Image_Left_Highlight->h, 1);
  Image_Middle_Highlight = std::make_shared<TGameImageNew>();
  Image_Middle_Highlight->LoadAndResize(ui::ImageFile(middleHi), mw, mh, -1, 0);
  Image_Middle_UnSelect = std::make_shared<TGameImageNew>();
  Image_Middle_UnSelect->LoadAndResize(ui::ImageFile(middleLo), mw, mh, -1, 0);
  Px = px;
  Py = py;
  Init();
}

void TLocalizedButton::SetText(const std::string& text) { sLabel = text; }

int TLocalizedButton::NormalWidth() const {
  return WidthOf(Image_Left_UnSelect) + WidthOf(Image_Middle_UnSelect) + WidthOf(Image_Right_UnSelect);
}

int TLocalizedButton::HighlightWidth() const {
  return WidthOf(Image_Left_Highlight) + WidthOf(Image_Middle_Highlight) + WidthOf(Image_Right_Highlight);
}

int TLocalizedButton::HitHeight() const { return HeightOf(Image_Left_UnSelect); }

void TLocalizedButton::Manage() {
  if (Active) {
    if (FramesTotal > 1) ManageAnim();
    const TMouseState& m = ui::Pointer();
    // The hit box is half-open and as wide as the normal look's three pieces. It is as high as the
    // normal left cap.
    const bool inside = Px <= m.x && m.x < Px + NormalWidth() && Py <= m.y && m.y < Py + HitHeight();
    if (inside) {
      // The hover sound plays only on the tick the pointer enters, and never while NoSound is set.
      if (MouseOver == 0 && NoSound == 0 && SoundMouseOver) {
        PlayWidgetSound(SoundMouseOver, ChannelMouseOver, true);
      }
      MouseOver = 1;
      // Clicked stays set only when GetMh(1) holds and Click succeeds; otherwise it is cleared on
      // every tick under the pointer.
      if (!(ui::Pointer().GetMh(1) && Click())) Clicked = 0;
    } else {
      MouseOver = 0;
      Clicked = 0;
    }
    // The OK key clicks the button wherever the pointer is, and shows it as highlighted.
    if (OKKeyHit()) {
      MouseOver = 1;
      Click();
    }
  } else {
    // A button switched off on the tick of its click must not report it again.
    MouseOver = 0;
    Clicked = 0;
  }
  // The click counter runs down on every tick, active or not.
  DecayClickCounter();
}

int TLocalizedButton::Draw() {
  if (!Active) return 0;
  platform::SetBlend(platform::Blend::Alpha);
  // While the click counter runs the face is not drawn, though the call still reports it as drawn.
  if (MouseClickCounter > 0) return 1;
  const bool highlighted = MouseOver && !Disabled;
  const TGameImagePtr& left = highlighted ? Image_Left_Highlight : Image_Left_UnSelect;
  const TGameImagePtr middle = highlighted ? Image_Middle_Highlight : Image_Middle_UnSelect;
  const TGameImagePtr& right = highlighted ? Image_Right_Highlight : Image_Right_UnSelect;
  // A disabled button shows the normal look at 65% alpha and never takes the highlighted look.
  platform::SetAlpha(!highlighted && Disabled ? 0.65f : 1.0f);
  SetPaletteColour(2);
  const auto px = static_cast<float>(Px), py = static_cast<float>(Py);
  const int lw = WidthOf(left), mw = WidthOf(middle);
  if (left) platform::DrawImage(left->image, px, py, 0);
  if (middle) platform::DrawImage(middle->image, px + static_cast<float>(lw), py, 0);
  if (right) platform::DrawImage(right->image, px + static_cast<float>(lw + mw), py, 0);
  SetPaletteColour(1);

  if (Font && !sLabel.empty()) {
    platform::SetFont(Font);
    const int textH = platform::FontHeight(Font);
    // The label is centred on the highlighted middle piece. With Px 100, a left cap 20 wide and a
    // middle 160 wide, the centre is 100 + 20 + 80 = 200.
    const int cx = Px + WidthOf(Image_Left_Highlight) + WidthOf(Image_Middle_Highlight) / 2;
    const int ty = Py + (HeightOf(Image_Middle_Highlight) - textH) / 2;
    const int colour = highlighted ? unColor : hiColor;
    // A colour of -1 falls back to palette colour 2 in the highlighted look and 1 in the normal
    // look.
    if (colour == -1)
      SetPaletteColour(highlighted ? 2 : 1);
    else
      SetPaletteColour(colour);
    DrawTextAligned(sLabel, static_cast<float>(cx), static_cast<float>(ty), 0, 1, 1);
  }
  // Palette colour 2 and full alpha are put back for whatever is drawn next.
  SetPaletteColour(2);
  platform::SetAlpha(1.0f);
  return 1;
}

void TLocalizedButton::Kill() {
  TButton::Kill();
  Font.reset();
  Image_Left_Highlight.reset();
  Image_Middle_Highlight.reset();
  Image_Right_Highlight.reset();
  Image_Left_UnSelect.reset();
  Image_Middle_UnSelect.reset();
  Image_Right_UnSelect.reset();
}
