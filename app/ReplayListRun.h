#pragma once
// --replay-list: the listed replays played one after the other by this one
// program, each on its level started afresh (docs/replay.md).
#include <vector>

#include "gameplay/ReplayList.h"

class FrameLoop;
class TGlimmer;

// Plays each replay of `list` once the game has loaded: its level started as
// --level starts it, from the state a fresh program has, one result line per
// replay. Returns the program's exit code: 0 when every replay finished, 1
// otherwise. A close signal (SIGTERM, SIGINT) ends the list after the level
// it came in.
int PlayReplayList(TGlimmer& game, const std::vector<replay::ListedReplay>& list, FrameLoop& loop);
