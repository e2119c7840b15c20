#pragma once
// Plays a list of actions on the play screen, one logic tick at a time, as a
// player would press them: U, D, L, R press that arrow, Z presses U (undo).
// It presses the next action's key only when the player can act on it (the
// character stands still, no message, menu or overlay is open, the pause
// after a message is over), holds it until the player has acted on it and
// lets go in the same tick, and closes any message with Enter. Solution
// replays (Replay.h) and the hint overlay's "Show me" use it.
#include <cstddef>
#include <cstdint>
#include <string>

// What the play screen shows, for the driver.
struct PlayView {
  bool messageOpen = false;   // a message dialog is up
  bool menuOpen = false;      // the in-game menu or the hint overlay is up
  bool inputPaused = false;   // the pause after a message is not over
};

class TActionDriver {
 public:
  // The key an action letter (U, D, L, R, Z for undo) presses; -1 for others.
  static int ActionKey(char action);

  // Starts on `moves` (letters of ActionKey) at game time `now`.
  void Start(const std::string& moves, uint64_t now);
  // Lets go of a held key and forgets the actions.
  void Stop();
  // Lets go of a held key; the action is pressed again when the player can act.
  void Release();
  // One logic tick.
  void Drive(const PlayView& view);

  bool Empty() const { return moves_.empty(); }
  // The actions the player has not yet taken (the one whose key is held, or
  // an undo not yet read, included).
  int ActionsLeft() const;
  // When the last action was taken (the start time before the first).
  uint64_t LastProgressMs() const { return lastProgressMs_; }

 private:
  std::string moves_;
  std::size_t next_ = 0;
  int heldKey_ = 0;             // the arrow key held for the current action
  int actionsAtPress_ = 0;      // the player's action count when it was pressed
  bool undoPressed_ = false;    // U pressed, not yet read by the play screen
  uint64_t lastProgressMs_ = 0;
  uint64_t nextEnterMs_ = 0;    // the earliest time for another Enter
};
