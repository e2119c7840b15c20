#pragma once
// A level source file (levels/NN-name.level) and its reader. The format is
// described in docs/levels.md.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tiles.h"

namespace levels {

// A place in a source file; line and column count from 1, 0 means "the file".
struct SourcePos {
  int line = 0;
  int column = 0;
};

// A message about a source file, printed as "file:line:column: text".
struct Diagnostic {
  std::string file;
  SourcePos pos;
  std::string text;
  std::string Format() const;
};

struct Level {
  std::string file;     // the source file's path, as given to the reader
  int number = 0;       // 1-based level number, from the file name's "NN-" prefix
  std::string name;     // shown on the level select screen
  Season season = Season::kSpring;
  int buttonX = 0, buttonY = 0;  // level button on the level select map
  std::string mapName;  // map file name without ".map"
  std::string idea;     // one line about the level, for the documentation
  std::string solution; // reference solution: U, D, L, R, and Z for undo
  SourcePos solutionPos;
  SourcePos namePos, seasonPos, buttonPos, mapPos;

  int width = 0, height = 0;
  std::array<std::vector<int>, kLayers> cells;         // row-major, width x height
  std::array<std::vector<SourcePos>, kLayers> where;   // where each cell was written
  std::array<bool, kLayers> given{};                   // the layer had a grid
  std::array<SourcePos, kLayers> layerPos;             // the grid's header line

  int At(int layer, int x, int y) const { return cells[layer][static_cast<std::size_t>(y * width + x)]; }
  SourcePos Where(int layer, int x, int y) const {
    return where[layer][static_cast<std::size_t>(y * width + x)];
  }
};

// Reads a level source. `file` is the path used in messages; the level
// number comes from its base name ("07-rock-garden.level" is level 7). On
// errors returns nullopt and appends at least one diagnostic.
std::optional<Level> ParseLevel(std::string_view text, const std::string& file,
                                std::vector<Diagnostic>& errors);

// Reads a level source file from disk.
std::optional<Level> LoadLevel(const std::string& path, std::vector<Diagnostic>& errors);

}  // namespace levels
