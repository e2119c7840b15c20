#pragma once
// Drawing the level map: one layer at a time for a camera, the fire and
// shimmer animations of the map tiles.
#include <cstdint>

#include "platform/Draw.h"

extern int iFireFrame;      // 0..3
extern int iShimmerFrame;   // 0..7

// Draws the visible part of one layer for a camera whose top-left corner is
// at level pixel (scrollX, scrollY). Cells outside the level draw nothing, so
// the background shows around a level smaller than the screen. Returns the
// number of cells drawn.
int DrawLayer(float scrollX, float scrollY, int layer);

// Draws a screen-sized picture at (0, 0), opaque, except where the cells of
// `layer` hold fully opaque tiles that will be drawn over it for the same
// camera: under a level that fills the screen almost none of it is drawn.
void DrawAroundLayer(const platform::TexturePtr& picture, float scrollX, float scrollY, int layer);

// Advances the fire and shimmer frames on the millisecond clock (every 16th
// clock reading more than 2 ms after the last one).
void AnimateMiscellaneous();

// Draws a frame of a map-sized picture so that it covers the cell whose
// top-left corner is at screen (left, top), whatever the picture's handle:
// the bank gives creatures, fire and shimmer a centre handle, the tileset a
// corner one, and each must land on its own cell.
void DrawOnCell(const platform::TexturePtr& t, float left, float top, int frame);
