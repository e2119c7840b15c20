#pragma once
// Solution replays and recordings (docs/replay.md). A replay is a list of
// timed inputs in the headless script format, the times counted in
// milliseconds from the moment the level starts, and `moves` lines: actions
// the replay presses one at a time whenever the player can take them. The play screen reports
// the level's start, each logic tick and the level's end here.
#include <string>

#include "gameplay/ActionDriver.h"

namespace replay {
// Reads a replay file; false with the reason ("FILE line N: ...").
bool Load(const std::string& file, std::string& error);
// Records the inputs of the first level played into `file` (written as it goes).
bool StartRecording(const std::string& file, std::string& error);
// Game milliseconds after the last input before a replay counts as failed.
inline constexpr int kGraceMs = 20000;

// What the play screen shows, for the action driver of a `moves` line.
using ::PlayView;

// The key an action letter (U, D, L, R, Z for undo) presses; -1 for others.
int ActionKey(char action);

// Game milliseconds a finished replay waits for the level's records (the
// player's profile and the best-score table) before it ends anyway.
inline constexpr int kRecordWaitMs = 10000;

// From the play screen.
void LevelStarted();
void Tick(const PlayView& view = {});
// The watchdog, called on every frame whatever the screen (and by Tick): a
// replay not finished kGraceMs of game time after its last input, or whose
// level has not started kGraceMs after the replay was read, has failed.
void Watch();
void LevelFinished(int levelIndex, int moves);
// The finished level's records are written.
void LevelRecorded();

// -1 while the game should go on; the program's exit code once a replay has
// ended (0 when the level was finished, 1 when it was not).
int ExitCode();
// True when the program should stop: the replay failed, or it finished and
// the level's records are written. Until then a finished replay closes the
// level-complete and best-score messages with Enter.
bool Ended();
// The actions of `moves` lines the player has not yet taken (the one whose
// key is held, or an undo not yet read, included).
int ActionsLeft();
// Forgets any replay or recording (tests, and between the levels of a list).
void Reset();
}  // namespace replay
