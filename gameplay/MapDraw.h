#pragma once
// Drawing the level map: one layer at a time for a camera, the fire and
// shimmer animations of the map tiles.
#include <cstdint>

extern int iFireFrame;      // 0..3
extern int iShimmerFrame;   // 0..7

// Draws the visible part of one layer for a camera whose top-left corner is
// at level pixel (scrollX, scrollY). Cells outside the level draw nothing, so
// the background shows around a level smaller than the screen. Returns the
// number of cells drawn.
int DrawLayer(float scrollX, float scrollY, int layer);

// Advances the fire and shimmer frames on the millisecond clock (every 16th
// clock reading more than 2 ms after the last one).
void AnimateMiscellaneous();
