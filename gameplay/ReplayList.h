#pragma once
// A list of replays for one run of the game (--replay-list, docs/replay.md):
// one line per replay, the level's number and the replay file, played one
// after the other, each from a clean start of its level.
#include <string>
#include <vector>

namespace replay {

struct ListedReplay {
  int level = 0;       // counted from 1, as --level
  std::string file;    // anchored to the folder the program was started in
};

// Reads the list `file`: lines "LEVEL REPLAYFILE" (the file name is the rest of
// the line, so it may hold blanks); blank lines and lines starting with '#'
// are skipped. Relative replay files are taken from `startFolder`. False with
// the reason ("FILE line N: why") when the file cannot be read, a line is not
// of that form, or it lists no replay.
bool ReadList(const std::string& file, const std::string& startFolder, std::vector<ListedReplay>& out,
              std::string& error);

}  // namespace replay
