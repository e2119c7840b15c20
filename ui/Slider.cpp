/*
 * Keeps a slider's dot position and its value in step. SetValue clamps a value and places the dot
 * from it, while Manage turns the pointer's x into a value with ValueAt and passes it to SetValue.
 * Each of the three kinds is built by the one Make template, which loads the pictures, sets the
 * position and borders and then the start value. The speed slider overrides SetValue and Manage to
 * use its own range instead of 0 to 100. Values map linearly onto the track between Border and w -
 * Border.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "gfx/DrawHelpers.h"
#include "ui/WidgetSupport.h"

template <class S>
std::shared_ptr<S> TSlider::Make(const std::string& trackFile, const std::string& dotFile, float px, float py,
                                 int border, const std::string& sliderName, int borderY, int start, int dotRaise) {
  auto s = std::make_shared<S>();
  s->Load(trackFile, dotFile, sliderName);
  s->x = px;
  s->y = py;
  s->Border = border;
  s->BorderY = borderY;
  // SetValue comes after Load and after x is set, because the dot's x is computed from x, the
  // track width w and the dot's half width.
  s->SetValue(start);
  // The dot's y is fixed here and never changes: dotRaise 24 puts it 24 pixels above the track's
  // top.
  s->DotY = static_cast<int>(std::trunc(py - static_cast<float>(dotRaise)));
  s->active = 1;
  return s;
}

std::shared_ptr<TSlider> TSlider::CreateSpecial(const std::string& trackFile, const std::string& dotFile, float px,
                                                float py, int border, const std::string& sliderName, int borderY) {
  return Make<TSlider>(trackFile, dotFile, px, py, border, sliderName, borderY, 50, 0);
}

std::shared_ptr<TGlimmerSlider> TGlimmerSlider::CreateSpecial(const std::string& trackFile,
                                                              const std::string& dotFile, float px, float py,
                                                              int border, const std::string& sliderName,
                                                              int borderY) {
  return Make<TGlimmerSlider>(trackFile, dotFile, px, py, border, sliderName, borderY, 50, 24);
}

std::shared_ptr<TGlimmerSpeedSlider> TGlimmerSpeedSlider::CreateSpecial(const std::string& trackFile,
                                                                        const std::string& dotFile, float px,
                                                                        float py, int border,
                                                                        const std::string& sliderName, int borderY) {
  // The start value 2 goes through the speed slider's own SetValue, so it is clamped to that
  // slider's range.
  return Make<TGlimmerSpeedSlider>(trackFile, dotFile, px, py, border, sliderName, borderY, 2, 24);
}

void TSlider::Load(const std::string& trackFile, const std::string& dotFile, const std::string& sliderName) {
  SetName(sliderName);
  LoadImages(trackFile, dotFile);
  Init();
}

void TSlider::LoadImages(const std::string& trackFile, const std::string& dotFile) {
  image = TGameImage::Create(ui::ImageFile(trackFile + Ext), -1, 0);
  DotImage = TGameImage::Create(ui::ImageFile(dotFile + Ext), -1, 0);
}

void TSlider::Init() {
  TSprite::Init();
  GetSize();
}

// Kept at least 1 so the divisions in PlaceDot and ValueAt never divide by zero, even when the
// borders take up the whole track.
int TSlider::Usable() const { return std::max(w - 2 * Border, 1); }

void TSlider::PlaceDot(int v, int top) {
  const float dotHalf = DotImage ? DotImage->w2 : 0.0f;
  // Example: Value 50, top 100, w 200 and Border 10 give a usable length of 180 and along 90; with
  // x 100 and a dot half width of 8, DotX is 100 + 10 + 90 - 8 = 192, which centres the dot on the
  // value.
  const float along = static_cast<float>(v) / static_cast<float>(std::max(top, 1)) * static_cast<float>(Usable());
  DotX = static_cast<int>(std::trunc(x + static_cast<float>(Border) + along - dotHalf));
}

void TSlider::SetValue(int v) {
  // Values outside 0 to 100 are clamped, not refused.
  Value = std::clamp(v, 0, 100);
  PlaceDot(Value, 100);
}

int TSlider::ValueAt(int px, int low, int top) const {
  // A pointer inside either border pins the value to an end: low on the left, top on the right.
  if (static_cast<float>(px) <= x + static_cast<float>(Border)) return low;
  if (static_cast<float>(px) >= x + static_cast<float>(w - Border)) return top;
  // Between the borders the fraction is scaled by top alone, not by top - low: on the 1 to 4 speed
  // slider the middle of the track gives round(0.5 × 4) = 2, and a point near the left end gives
  // 0, which SetValue raises to 1.
  const float fraction = (static_cast<float>(px) - x - static_cast<float>(Border)) / static_cast<float>(Usable());
  return RoundToInt(fraction * static_cast<float>(top));
}

bool TSlider::Dragging() {
  if (!active) return false;
  const TMouseState& m = ui::Pointer();
  const auto px = static_cast<float>(m.x), py = static_cast<float>(m.y);
  // The mouse area reaches 10 pixels past either end and BorderY above and below, so a drag that
  // drifts slightly off the track keeps working.
  MouseOver = px >= x - 10 && px < x + static_cast<float>(w) + 10 && py >= y - static_cast<float>(BorderY) &&
              py < y + static_cast<float>(h + BorderY);
  // MouseOver is refreshed even when no button is held.
  return MouseOver && ui::Pointer().GetMb() != 0;
}

int TSlider::Manage() {
  if (!Dragging()) return 0;
  SetValue(ValueAt(ui::Pointer().x, 0, 100));
  return 1;
}

int TSlider::Draw() {
  if (!active) return 0;
  platform::SetBlend(platform::Blend::Alpha);
  if (image) platform::DrawImage(image->image, x, y, 0);
  if (DotImage) platform::DrawImage(DotImage->image, static_cast<float>(DotX), static_cast<float>(DotY), 0);
  return 1;
}

void TGlimmerSpeedSlider::SetValue(int v) {
  // The upper bound is never below the minimum, so std::clamp keeps its precondition even when
  // iMaximumValue is set lower.
  Value = std::clamp(v, iMinimumValue, std::max(iMinimumValue, iMaximumValue));
  // The dot is placed on a scale of 0 to iMaximumValue, so value 1 of 1 to 4 sits a quarter of the
  // way along the track, not at its start.
  PlaceDot(Value, iMaximumValue);
}

int TGlimmerSpeedSlider::Manage() {
  if (!Dragging()) return 0;
  SetValue(ValueAt(ui::Pointer().x, iMinimumValue, iMaximumValue));
  return 1;
}
