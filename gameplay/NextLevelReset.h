#pragma once
// Between two levels played by one program run (a list of replays): back to
// the state a fresh program has when its first level starts, so that nothing
// the last level left (its screen, a fade, the pause, a lost focus, held
// keys, actors, undo history, messages shown once, the replay driver) changes
// how the next one plays. The levels' records on disk stay, as they would.
class TGame;

void ResetForNextLevel(TGame& game);
