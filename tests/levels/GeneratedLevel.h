#pragma once
// Small random levels for the differential test: every kind of object,
// wall, door, water and fire the rules know, on a few dozen tiles, with
// some edges left open so that the level's edge itself is tried.
#include <cstdint>
#include <string>

#include "MapFile.h"
#include "Tiles.h"

namespace levels {

struct GeneratedLevel {
  MapData map;
  Season season = Season::kSpring;
};

GeneratedLevel GenerateLevel(std::uint32_t seed);

// A random action string: arrows and now and then an undo.
std::string RandomActions(std::uint32_t seed, int minLength, int maxLength);

// The level as rows of text, one per layer, for a failure message.
std::string Describe(const MapData& map);

}  // namespace levels
