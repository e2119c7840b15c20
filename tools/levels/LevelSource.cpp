/*
 * Parses a level text into a Level: "key: value" lines set the name, season, button, map, solution
 * and legend entries, and layer headers such as "object:" or "object/2:" start a grid that runs to
 * the next blank line. Reader gathers every error with file, line and column, and builds cells
 * only once the whole text read without errors; Finish then sizes the level from the base grid,
 * decodes each cell through the legend and the layer's default codes, and records where each cell
 * came from. ParseLevel and LoadLevel append the errors to the caller's list and give a level only
 * when none were found.
 */
#include "LevelSource.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace levels {

std::string Diagnostic::Format() const {
  std::string s = file;
  if (pos.line > 0) {
    s += ':';
    s += std::to_string(pos.line);
    if (pos.column > 0) {
      s += ':';
      s += std::to_string(pos.column);
    }
  }
  s += ": ";
  s += text;
  return s;
}

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::optional<int> ToInt(std::string_view s) {
  s = Trim(s);
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole trimmed text must be the number: "12x" and "" give nullopt; from_chars accepts a
  // leading '-' but not '+'.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// The level number from a path's base name: "levels/07-rock-garden.level" gives 7.
int NumberFromPath(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string_view base = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  std::size_t dash = base.find('-');
  if (dash == std::string_view::npos) return 0;
  // A base name with no dash, or with no number before it, gives 0, which Read reports.
  return ToInt(base.substr(0, dash)).value_or(0);
}

struct Grid {
  // Layer -1 marks a grid slot that the file never filled; rows and lines are parallel, lines
  // holding each row's 1-based line number.
  int layer = -1;
  int cellWidth = 1;
  SourcePos header;
  std::vector<std::string> rows;
  std::vector<int> lines;
};

class Reader {
 public:
  Reader(const std::string& file, std::vector<Diagnostic>& errors) : file_(file), errors_(errors) {}

  std::optional<Level> Read(std::string_view text) {
    level_.file = file_;
    level_.number = NumberFromPath(file_);
    if (level_.number < 1)
      Error({}, "the file name must start with the level number and a dash, as in 07-rock-garden.level");
    SplitLines(text);
    std::size_t i = 0;
    while (i < lines_.size()) {
      const int lineNo = static_cast<int>(i) + 1;
      std::string_view line = Trim(lines_[i]);
      // Only lines whose first non-space character is '#' are comments.
      if (line.empty() || line.front() == '#') {
        ++i;
        continue;
      }
      std::size_t colon = line.find(':');
      if (colon == std::string_view::npos) {
        Error({lineNo, 1}, "expected \"key: value\" or a layer header such as \"object:\"");
        ++i;
        continue;
      }
      std::string_view key = Trim(line.substr(0, colon));
      std::string_view value = Trim(line.substr(colon + 1));
      // The 1-based column of the value in the untrimmed line; with no value it points one past
      // the colon. "name: Foo" gives column 7, and "object:" gives column 8.
      const int valueColumn = static_cast<int>(lines_[i].find(value.empty() ? ":" : value)) + 1 +
                              (value.empty() ? 1 : 0);
      SourcePos pos{lineNo, valueColumn};
      if (auto grid = GridHeader(key); grid) {
        if (!value.empty()) Error(pos, "a layer header stands alone on its line; the grid follows below it");
        grid->header = {lineNo, 1};
        ++i;
        // A grid runs to the next blank or whitespace-only line; rows are trimmed only on the
        // right, so leading spaces count as cells, and a '#' line inside a grid becomes a row.
        while (i < lines_.size() && !Trim(lines_[i]).empty()) {
          grid->rows.emplace_back(TrimRight(lines_[i]));
          grid->lines.push_back(static_cast<int>(i) + 1);
          ++i;
        }
        AddGrid(std::move(*grid));
        // No ++i here: i already sits on the blank line that ended the grid, or at the end.
        continue;
      }
      Field(key, value, pos);
      ++i;
    }
    // Finish indexes the base grid's rows, so it runs only after a read with no errors.
    if (!errors_.empty()) return std::nullopt;
    Finish();
    if (!errors_.empty()) return std::nullopt;
    return std::move(level_);
  }

 private:
  void Error(SourcePos pos, std::string text) { errors_.push_back({file_, pos, std::move(text)}); }

  void SplitLines(std::string_view text) {
    std::size_t pos = 0;
    // The <= keeps a final empty line after a trailing '\n' and gives empty text one empty line,
    // so line numbers stay index + 1.
    while (pos <= text.size()) {
      std::size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      std::string line(text.substr(pos, end - pos));
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(std::move(line));
      pos = end + 1;
    }
  }

  // "object" or "object/2" starts a grid.
  std::optional<Grid> GridHeader(std::string_view key) {
    std::string_view name = key;
    int width = 1;
    if (std::size_t slash = key.find('/'); slash != std::string_view::npos) {
      name = key.substr(0, slash);
      // A width that is not a number becomes 0, which AddGrid rejects.
      width = ToInt(key.substr(slash + 1)).value_or(0);
    }
    auto layer = LayerFromName(name);
    if (!layer) return std::nullopt;
    Grid g;
    g.layer = *layer;
    g.cellWidth = width;
    return g;
  }

  void Field(std::string_view key, std::string_view value, SourcePos pos) {
    if (key == "name") {
      if (value.empty() || value.find_first_of(":\"") != std::string_view::npos)
        Error(pos, "the name must not be empty and must not hold \":\" or '\"' (the level list splits at \":\")");
      level_.name = value;
      level_.namePos = pos;
    } else if (key == "season") {
      auto s = SeasonFromName(value);
      if (!s) Error(pos, "season must be spring, summer, fall or winter");
      else level_.season = *s;
      level_.seasonPos = pos;
      seasonGiven_ = true;
    } else if (key == "button") {
      std::size_t comma = value.find(',');
      auto x = comma == std::string_view::npos ? std::nullopt : ToInt(value.substr(0, comma));
      auto y = comma == std::string_view::npos ? std::nullopt : ToInt(value.substr(comma + 1));
      // Both parts must parse and lie within 0..768 and 0..568. The button counts as given even
      // when rejected, so Finish adds no second error for it.
      if (!x || !y || *x < 0 || *x > 768 || *y < 0 || *y > 568)
        Error(pos, "button must be \"x, y\" inside the 800 x 600 level select screen");
      else {
        level_.buttonX = *x;
        level_.buttonY = *y;
      }
      level_.buttonPos = pos;
      buttonGiven_ = true;
    } else if (key == "map") {
      bool plain = !value.empty();
      for (char c : value)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) plain = false;
      if (!plain) Error(pos, "map must be a plain file name of letters, digits, '-' and '_' (without .map)");
      level_.mapName = value;
      level_.mapPos = pos;
    } else if (key == "status") {
      if (value != "designed") Error(pos, "status must be designed: every level is made in full");
    } else if (key == "idea") {
      level_.idea = value;
    } else if (key == "solution") {
      // The first solution line's position is kept; further solution lines append their moves.
      // Whitespace is skipped and each bad character is reported at its own column.
      if (level_.solutionPos.line == 0) level_.solutionPos = pos;
      for (std::size_t k = 0; k < value.size(); ++k) {
        char c = value[k];
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (c != 'U' && c != 'D' && c != 'L' && c != 'R' && c != 'Z')
          Error({pos.line, pos.column + static_cast<int>(k)},
                std::string("unknown move '") + c + "' (moves are U, D, L, R, and Z for undo)");
        else level_.solution += c;
      }
    } else if (key == "legend") {
      Legend(value, pos);
    } else {
      Error({pos.line, 1}, "unknown key \"" + std::string(key) + "\"");
    }
  }

  // "legend: object x creature2-east" or "legend: fringe ## 23".
  void Legend(std::string_view value, SourcePos pos) {
    std::istringstream in{std::string(value)};
    std::string layerName, code, what;
    in >> layerName >> code >> what;
    auto layer = LayerFromName(layerName);
    if (!layer || code.empty() || what.empty()) {
      Error(pos, "legend must be \"legend: <layer> <code> <value or name>\"");
      return;
    }
    std::optional<int> v = ToInt(what);
    // A number is taken as it is, else as a tile name of that layer; a later legend line for the
    // same code replaces an earlier one.
    if (!v) v = ValueByName(*layer, what);
    if (!v) {
      Error(pos, "\"" + what + "\" is neither a number nor a tile name of the " + layerName + " layer");
      return;
    }
    legend_[*layer][code] = *v;
  }

  void AddGrid(Grid grid) {
    if (grid.cellWidth < 1 || grid.cellWidth > 3) {
      Error(grid.header, "cells are 1 to 3 characters wide");
      return;
    }
    // A slot with layer >= 0 was filled by an earlier header for this layer.
    if (grids_[grid.layer].layer >= 0) {
      Error(grid.header, std::string("the ") + LayerName(grid.layer) + " layer is given twice");
      return;
    }
    if (grid.rows.empty()) Error(grid.header, std::string("the ") + LayerName(grid.layer) + " grid is empty");
    // An empty grid is still stored, so Finish does not also call the layer missing.
    grids_[grid.layer] = std::move(grid);
  }

  std::optional<int> Lookup(int layer, std::string_view code) {
    // Order: the file's legend, then the layer's default code, then a repeated character reduced
    // to one; the recursion ends at a single character.
    if (auto it = legend_[layer].find(std::string(code)); it != legend_[layer].end()) return it->second;
    if (auto v = ValueByCode(layer, code)) return v;
    // In wider cells a default code may be repeated to fill the cell: "##" is "#".
    if (code.size() > 1 && code.find_first_not_of(code[0]) == std::string_view::npos)
      return Lookup(layer, code.substr(0, 1));
    return std::nullopt;
  }

  void Finish() {
    if (level_.name.empty()) Error({}, "the level has no name (name: ...)");
    if (!seasonGiven_) Error({}, "the level has no season (season: spring, summer, fall or winter)");
    if (!buttonGiven_) Error({}, "the level has no button position (button: x, y)");
    if (level_.mapName.empty()) {
      char buf[16];
      // Level number 7 gives the map name "level07".
      std::snprintf(buf, sizeof buf, "level%02d", level_.number);
      level_.mapName = buf;
    }
    // Only base, object and fringe are required; other layers stay zero.
    for (int l : {kBase, kObject, kFringe})
      if (grids_[l].layer < 0) Error({}, std::string("the ") + LayerName(l) + " layer is missing");
    if (level_.solution.empty()) Error({}, "the level has no solution (solution: ...)");
    // Returning here keeps base.rows[0] from being read when the base grid is missing or empty.
    if (!errors_.empty()) return;

    const Grid& base = grids_[kBase];
    level_.height = static_cast<int>(base.rows.size());
    // The width comes from the first base row in cells; rows of other lengths are reported one by
    // one below.
    level_.width = static_cast<int>(base.rows[0].size()) / base.cellWidth;
    for (int l = 0; l < kLayers; ++l) {
      const std::size_t n = static_cast<std::size_t>(level_.width) * static_cast<std::size_t>(level_.height);
      // Every layer gets zeroed cells and empty positions, given or not, so later lookups on any
      // layer stay in range.
      level_.cells[l].assign(n, 0);
      level_.where[l].assign(n, SourcePos{});
      const Grid& g = grids_[l];
      if (g.layer < 0) continue;
      level_.given[l] = true;
      level_.layerPos[l] = g.header;
      if (static_cast<int>(g.rows.size()) != level_.height) {
        Error(g.header, std::string("the ") + LayerName(l) + " grid has " + std::to_string(g.rows.size()) +
                            " rows, the base grid " + std::to_string(level_.height));
        // A grid of the wrong height is skipped whole, but the other layers are still decoded.
        continue;
      }
      for (int y = 0; y < level_.height; ++y) {
        const std::string& row = g.rows[static_cast<std::size_t>(y)];
        const int line = g.lines[static_cast<std::size_t>(y)];
        if (static_cast<int>(row.size()) != level_.width * g.cellWidth) {
          Error({line, 1}, std::string("this ") + LayerName(l) + " row has " +
                               std::to_string(row.size() / static_cast<std::size_t>(g.cellWidth)) +
                               " cells, the level is " + std::to_string(level_.width) + " wide");
          continue;
        }
        for (int x = 0; x < level_.width; ++x) {
          const std::size_t at = static_cast<std::size_t>(x * g.cellWidth);
          std::string_view code = std::string_view(row).substr(at, static_cast<std::size_t>(g.cellWidth));
          SourcePos pos{line, static_cast<int>(at) + 1};
          auto v = Lookup(l, code);
          if (!v) {
            Error(pos, "unknown " + std::string(LayerName(l)) + " code \"" + std::string(code) + "\"");
            continue;
          }
          // Cells are stored row-major: index y * width + x.
          const std::size_t i = static_cast<std::size_t>(y * level_.width + x);
          level_.cells[l][i] = *v;
          level_.where[l][i] = pos;
        }
      }
    }
  }

  const std::string& file_;
  std::vector<Diagnostic>& errors_;
  std::vector<std::string> lines_;
  Level level_;
  std::array<Grid, kLayers> grids_;
  std::array<std::map<std::string, int>, kLayers> legend_;
  bool seasonGiven_ = false, buttonGiven_ = false;
};

}  // namespace

std::optional<Level> ParseLevel(std::string_view text, const std::string& file,
                                std::vector<Diagnostic>& errors) {
  // Read treats any entry in its list as failure, so a fresh list keeps the caller's earlier
  // errors from failing this parse.
  std::vector<Diagnostic> mine;
  Reader reader(file, mine);
  auto level = reader.Read(text);
  errors.insert(errors.end(), mine.begin(), mine.end());
  return level;
}

std::optional<Level> LoadLevel(const std::string& path, std::vector<Diagnostic>& errors) {
  // Binary mode keeps '\r' characters as they are; SplitLines strips one at each line end.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back({path, {}, "cannot read the file"});
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseLevel(ss.str(), path, errors);
}

}  // namespace levels
