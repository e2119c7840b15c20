#pragma once
// The tutorial messages of the first six levels: the play screen's message
// states 5 to 16, what each message waits for and the state it leaves
// behind. The play screen shows them from this table; the level tool plays
// the same chain to check that a solution shows its level's messages.
#include <array>

struct TutorialMessage {
  enum Condition { kAtOnce, kMoves, kGlimmers, kYellowKey };
  const char* name;     // "hint1" .. "hint11", "newbie"
  int state;            // the message state it waits in
  Condition condition;  // and what it waits for there
  int value;            // the moves or glimmers it waits for
  const char* picture;  // under data/graphics/
  const char* text;     // localisation key
  bool black;           // shown on a black dialog
  int stateWhenShown;   // the state while it is on screen
  int stateAfter;       // the state once it is closed
};

inline constexpr int kTutorialMessageCount = 12;

// Hint 1 to hint 11, then the newbie message: the order the play screen checks them in.
const std::array<TutorialMessage, kTutorialMessageCount>& TutorialMessages();

// Whether `message` is due in message state `state` with these counts.
bool TutorialMessageDue(const TutorialMessage& message, int state, int moves, int glimmers, bool yellowKey);

// The message state a level starts in: levels 1 to 6 (index 0 to 5) start
// their chain, every other level starts in 0.
int TutorialStartState(int levelIndex);
