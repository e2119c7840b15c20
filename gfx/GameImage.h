#pragma once
// A named picture of the drawing layer with its frame size and handle.
#include <memory>
#include <string>

#include "platform/Draw.h"

class TShadow;

class TGameImage {
 public:
  std::string name;              // always upper case
  platform::TexturePtr image;
  int w = 0, h = 0;              // one frame
  float w2 = 0, h2 = 0;          // integer halves of w and h
  int midhandled = 0;
  int tag = 0;

  virtual ~TGameImage() = default;
  virtual int CalcRAM() const;
  virtual int CalcVRAM() const;
  // Loads the file as one frame (LoadImageOrFail: fatal when it cannot).
  static std::shared_ptr<TGameImage> Create(const std::string& path, int flags, int midHandle);
  virtual void GetSize();
  virtual void Load(const std::string& path, int flags, int midHandle);
  virtual void LoadAnim(const std::string& path, int cellW, int cellH, int first, int count, int flags,
                        int midHandle);
  virtual void MidHandle(int flag);
  virtual void Precache();
  int Frames() const;
};
using TGameImagePtr = std::shared_ptr<TGameImage>;

class TGameImageNew : public TGameImage {
 public:
  // Loads the file rescaled to exactly width x height (bilinear). Images of
  // the same file, size, flags and handle share one texture (gfx/ResizedPicture.h).
  virtual void LoadAndResize(const std::string& path, int width, int height, int flags, int midHandle);
};

// The file name of a path without folder and extension, in upper case.
std::string ImageNameFromPath(const std::string& path);

void PrecacheImage(const platform::TexturePtr& image);
int NextPowerOfTwo(int n);
// Frame 0 with an optional drop shadow under it.
void DrawImageWithShadow(const platform::TexturePtr& image, float x, float y, const TShadow* shadow);
// Draws the source rectangle (image pixels) of one frame; the rectangle's
// corner lands at (x - handle x, y - handle y); the part is cut to the image.
void DrawImagePart(const platform::TexturePtr& image, float x, float y, float sx, float sy, float sw, float sh,
                   int frame);
