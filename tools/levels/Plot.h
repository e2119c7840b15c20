#pragma once
// The chart of the levels' scores: each level's real moves against its
// default best score, with the band the moves must fall in (half the
// default best up to the default best) shaded.
#include <vector>

#include "Png.h"
#include "Tiles.h"

namespace levels {

struct PlotPoint {
  int number = 0;  // the level's number, written beside its dot
  int moves = 0;   // the reference solution's score
  int best = 0;    // the level's default best score
  Season season = Season::kSpring;
};

Image PlotMoves(const std::vector<PlotPoint>& points);

}  // namespace levels
