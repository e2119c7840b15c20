/*
 * Keeps three function-local static deques, each with the newest entry at the front: undo
 * snapshots, redo snapshots and collected glimmers. PushUndo saves the level before a move and
 * empties redo. UndoLastMove first saves the present level to redo, then restores the front
 * snapshot; RedoMove does the mirror image. A snapshot copies the global counters, key and potion
 * flags and the map, and puts a marker on the player's tile so Restore can find where to put the
 * player back. LoseGlimmer combines an undo with putting the newest glimmer back, then empties
 * both stacks.
 */
#include "gameplay/Undo.h"

#include <cstring>

#include "gameplay/GameText.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Player.h"

namespace {

std::deque<std::unique_ptr<tUndo>>& Stack() {   // newest first
  static std::deque<std::unique_ptr<tUndo>> stack;
  return stack;
}

// The levels as they were before each undo, newest first.
std::deque<std::unique_ptr<tUndo>>& RedoStack() {
  static std::deque<std::unique_ptr<tUndo>> stack;
  return stack;
}

// Saves the level as it is now on the front of `stack`, at most kUndoLimit
// deep (the oldest snapshot's storage is reused).
void Save(std::deque<std::unique_ptr<tUndo>>& stack) {
  std::unique_ptr<tUndo> snapshot;
  // At kUndoLimit (10) entries, the oldest snapshot at the back is detached and overwritten by
  // Take instead of allocating a new one, so a full stack stays at 10.
  if (stack.size() >= kUndoLimit) {
    snapshot = std::move(stack.back());
    stack.pop_back();
    snapshot->Take();
  } else {
    snapshot = tUndo::Create();
  }
  stack.push_front(std::move(snapshot));
}

// The player stands on the grid with nothing under way.
bool PlayerAtRest() {
  const auto& p = CurrentPlayer;
  // Having no player counts as being at rest.
  return !p || (!p->m_Moving && p->FrameCount == 0 && !p->bPushingRock && !p->bGateBounce);
}

std::deque<oGlimmer>& History() {   // newest first
  static std::deque<oGlimmer> history;
  return history;
}

bool InArray(int x, int y) { return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize; }

}  // namespace

std::unique_ptr<tUndo> tUndo::Create() {
  auto u = std::make_unique<tUndo>();
  u->Take();
  return u;
}

void tUndo::Take() {
  iNumKeys = ::iNumKeys;
  iGlimmersFound = ::iGlimmersFound;
  bYellowKeyCollected = ::bYellowKeyCollected;
  bOrangeKeyCollected = ::bOrangeKeyCollected;
  bRedKeyCollected = ::bRedKeyCollected;
  bPurpleKeyCollected = ::bPurpleKeyCollected;
  bBluePotionCollected = ::bBluePotionCollected;
  bRedPotionCollected = ::bRedPotionCollected;
  bYellowPotionCollected = ::bYellowPotionCollected;
  std::memcpy(aTempMap, aMap, sizeof(MapArray));
  if (const auto& p = CurrentPlayer) {
    // The pixel position divided by 48 and truncated gives the tile. A player off the map leaves
    // iUnderPlayer at 0 and no marker in the snapshot.
    const int tx = static_cast<int>(p->x / 48), ty = static_cast<int>(p->y / 48);
    iUnderPlayer = 0;
    if (InArray(tx, ty)) {
      // Whatever lay on OBJECT is kept, then replaced by the marker; Restore searches for that
      // marker.
      iUnderPlayer = aTempMap[tx][ty][OBJECT];
      aTempMap[tx][ty][OBJECT] = kPlayerStartTile;
    }
  }
}

void tUndo::Restore() {
  ::iNumKeys = iNumKeys;
  ::iGlimmersFound = iGlimmersFound;
  ::bYellowKeyCollected = bYellowKeyCollected;
  ::bOrangeKeyCollected = bOrangeKeyCollected;
  ::bRedKeyCollected = bRedKeyCollected;
  ::bPurpleKeyCollected = bPurpleKeyCollected;
  ::bBluePotionCollected = bBluePotionCollected;
  ::bRedPotionCollected = bRedPotionCollected;
  ::bYellowPotionCollected = bYellowPotionCollected;
  std::memcpy(aMap, aTempMap, sizeof(MapArray));
  const auto& p = CurrentPlayer;
  // Scans every tile. Each marked tile gets iUnderPlayer back, and the player ends on the last
  // marked tile in column-then-row order.
  for (int x = 0; x < kMapSize; ++x) {
    for (int y = 0; y < kMapSize; ++y) {
      if (aMap[x][y][OBJECT] != kPlayerStartTile) continue;
      if (p) {
        p->x = static_cast<float>(x * 48);
        p->y = static_cast<float>(y * 48);
      }
      aMap[x][y][OBJECT] = iUnderPlayer;
    }
  }
  // Called after the position is set, so the step ends on the restored tile.
  if (p) p->EndStep();
}

void oGlimmer::Restore() const {
  // Out-of-range tile coordinates or layers are ignored.
  if (InArray(x, y) && layer >= 0 && layer < kMapLayers) aMap[x][y][layer] = iTileValue;
}

void PushUndo() {
  RedoStack().clear();
  Save(Stack());
}

void UndoLastMove() {
  auto& stack = Stack();
  if (stack.empty()) return;
  // When the player is mid-move, the whole redo stack is dropped instead.
  if (PlayerAtRest()) Save(RedoStack());
  else RedoStack().clear();
  // Restores before the pop, because popping destroys the snapshot.
  stack.front()->Restore();
  stack.pop_front();
}

void RedoMove() {
  auto& redo = RedoStack();
  if (redo.empty()) return;
  // Uses Save, not PushUndo, so the remaining redo entries survive.
  Save(Stack());
  redo.front()->Restore();
  redo.pop_front();
}

void RecordCollectedGlimmer(int value, int tileX, int tileY, int layer) {
  History().push_front(oGlimmer{value, tileX, tileY, layer});
}

void LoseGlimmer() {
  // The count is taken before the undo, because Restore overwrites iGlimmersFound with the
  // snapshot's value. Setting it afterwards gives exactly one fewer than before the catch, e.g. 4
  // becomes 3 whatever the snapshot held.
  const int n = iGlimmersFound - 1;
  UndoLastMove();
  auto& history = History();
  if (!history.empty()) {
    history.front().Restore();
    history.pop_front();
    EmitParticleBurst(60, 60, FindBankImage("Particle1"), 40, -5);
    // A message value that is already nonzero is left as it is.
    if (iLostGlimmerMessage == 0) iLostGlimmerMessage = 1;
  }
  // After this, neither undo nor redo can reach the level as it was before the catch.
  Stack().clear();
  RedoStack().clear();
  iGlimmersFound = n;
  // The catch put the player back and took a glimmer: a gate reached earlier
  // in the same tick no longer finishes the level.
  if (iGameState == kStateLevelComplete) iGameState = kStatePlay;
}

void ClearUndoHistory() {
  Stack().clear();
  RedoStack().clear();
  History().clear();
}

std::size_t UndoCount() { return Stack().size(); }
std::size_t RedoCount() { return RedoStack().size(); }

const std::deque<oGlimmer>& GlimmerHistory() { return History(); }
