#pragma once
// Where a frame of a picture has pixels. A large picture that is mostly
// transparent (a frame round the screen, a page with wide margins) costs a
// software renderer as much as a solid one, pixel for pixel; drawing only its
// visible parts costs what the eye sees.
#include <SDL.h>

#include <vector>

#include "platform/video/VideoState.h"

namespace platform::video {

// Side of the square blocks a frame is cut into when its visible parts are
// found: a block with any pixel that is not fully transparent is visible.
inline constexpr int kCoverageBlock = 16;

// Rectangles in frame coordinates, together covering every pixel of the frame
// that is not fully transparent and no block that is; a part is `opaque` when
// every pixel in it is fully opaque. Worked out on first use and kept with
// the texture.
const std::vector<VisiblePart>& VisibleParts(Texture& t, int frame);

// True when every pixel of the frame is fully opaque.
bool FrameOpaque(Texture& t, int frame);

}  // namespace platform::video
