#pragma once
// Taking moves back. Before each step, each glimmer taken and each rock
// pushed, the level is saved as a snapshot on a stack of the last ten;
// UndoLastMove restores the newest. RedoMove gives back what undo took, one
// move at a time, until a new move is made. A separate history of every glimmer
// taken lets a creature that catches the player put the last one back
// (LoseGlimmer).
#include <cstddef>
#include <deque>
#include <memory>

#include "readers/LevelMap.h"

inline constexpr std::size_t kUndoLimit = 10;

// One snapshot: the counters, keys and potions, and the whole map with the
// player's tile marked 206 on OBJECT.
struct tUndo {
  int iNumKeys = 0;
  int iGlimmersFound = 0;
  bool bYellowKeyCollected = false;
  bool bOrangeKeyCollected = false;
  bool bRedKeyCollected = false;
  bool bPurpleKeyCollected = false;
  bool bBluePotionCollected = false;
  bool bRedPotionCollected = false;
  bool bYellowPotionCollected = false;
  MapArray aTempMap;
  // What the 206 marker covers on OBJECT (a transporter pad or the gate
  // entrance under the player), put back by Restore.
  int iUnderPlayer = 0;

  static std::unique_ptr<tUndo> Create();
  // Takes the snapshot of the level as it is now (reusing this storage).
  void Take();
  // Puts the level back and moves the player to the marked tile. A step,
  // push or push-back in progress ends there: the player stands on the grid.
  void Restore();
};

// One collected glimmer: its tile value and where it was.
struct oGlimmer {
  int iTileValue = 0;
  int x = 0, y = 0;   // tile column and row
  int layer = 0;
  void Restore() const;
};

// Saves the level before a new move; the moves undone so far can no longer
// be given back.
void PushUndo();
// Restores the newest snapshot. The level as it was is kept for RedoMove
// unless the player was in the middle of a step or push (a move that never
// finished has nothing to give back).
void UndoLastMove();
// Gives back the move undone last: the level, the items and the player's
// place exactly as they were before that undo. The move count is left as
// it is, as undo leaves it.
void RedoMove();
void RecordCollectedGlimmer(int value, int tileX, int tileY, int layer);
// A creature caught a player holding a glimmer: the last move is undone, the
// newest glimmer goes back on the map, the undo stack is emptied and the
// player holds one glimmer fewer.
void LoseGlimmer();

// Empties the undo and redo stacks and the glimmer history (a level starts).
void ClearUndoHistory();
std::size_t UndoCount();
std::size_t RedoCount();
const std::deque<oGlimmer>& GlimmerHistory();
