#pragma once
// A part of a screen that sits over its background: the heading, the menu,
// the loading screen's "click here" button. The screen runs it once per
// tick and draws it once per frame; the toolkits above the core provide the
// real ones (a sprite, a menu, a button), the core only a plain picture.
#include <memory>

#include "platform/Draw.h"

class TScreenPart {
 public:
  virtual ~TScreenPart() = default;

  // Once per logic tick; with `sounds` 0 the part updates without making a
  // sound (a menu shown again). Returns 1 when the part was clicked.
  virtual int ManagePart(int sounds) {
    (void)sounds;
    return 0;
  }
  // Once per frame, moved by the offset.
  virtual void DrawPart(float offsetX, float offsetY) = 0;
  // Releases what the part holds; the screen drops it afterwards.
  virtual void KillPart() {}
};
using TScreenPartPtr = std::shared_ptr<TScreenPart>;

// A picture at a fixed place, drawn with alpha blending: the heading a
// screen loads for itself.
class TPicturePart : public TScreenPart {
 public:
  TPicturePart(platform::TexturePtr picture, float px, float py) : Picture(std::move(picture)), x(px), y(py) {}

  platform::TexturePtr Picture;
  float x = 0, y = 0;

  void DrawPart(float offsetX, float offsetY) override;
  void KillPart() override { Picture.reset(); }
};
