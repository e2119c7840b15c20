#pragma once
// Pictures resampled (bilinear) to an exact size, kept by file, size and
// flags. A level start builds its menu buttons again from the same files:
// without the cache, decoding and resampling them was most of the work of
// starting or restarting a level. Images of one key share the texture, so
// its handle is part of the key.
#include <string>

#include "platform/Draw.h"

namespace gfx {

// The file at `path` resampled to width x height, or null when it cannot be
// read or the size is not positive. `flags` as for platform::LoadTexture.
platform::TexturePtr ResizedPicture(const std::string& path, int width, int height, int flags, int midHandle);

// Forgets every kept picture (they live on while images hold them).
void ForgetResizedPictures();

}  // namespace gfx
