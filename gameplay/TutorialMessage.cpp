/*
 * Holds the fixed table of tutorial messages, decides whether one of them is due, and gives the
 * message state each level starts in. A caller walks the table in order and passes each entry,
 * with the current state and counts, to TutorialMessageDue.
 */
#include "gameplay/TutorialMessage.h"

const std::array<TutorialMessage, kTutorialMessageCount>& TutorialMessages() {
  using M = TutorialMessage;
  // Built once on the first call as a function-local static, so the returned reference stays valid
  // for the rest of the run. Fields in order: name, state, condition, value, picture, text, black,
  // stateWhenShown, stateAfter.
  static const std::array<TutorialMessage, kTutorialMessageCount> table = {{
      {"hint1", 6, M::kMoves, 3, "tut1.png", "hintmessage1", true, 0, 7},
      {"hint2", 7, M::kGlimmers, 1, "tut2.png", "hintmessage2", true, 0, 15},
      {"hint3", 8, M::kGlimmers, 3, "tut3.png", "hintmessage3", false, 0, 0},
      {"hint4", 9, M::kMoves, 2, "tut4.png", "hintmessage4", false, 0, 16},
      {"hint5", 10, M::kMoves, 2, "tut5.png", "hintmessage5", false, 0, 11},
      {"hint6", 11, M::kMoves, 8, "tut6.png", "hintmessage6", false, 0, 0},
      {"hint7", 12, M::kMoves, 4, "tut7.png", "hintmessage7", false, 0, 0},
      {"hint8", 13, M::kMoves, 12, "tut8.png", "hintmessage8", false, 0, 0},
      {"hint9", 14, M::kYellowKey, 0, "tut9.png", "hintmessage9", false, 13, 0},
      {"hint10", 15, M::kGlimmers, 2, "tut2.png", "hintmessage10", false, 0, 8},
      {"hint11", 16, M::kMoves, 6, "tut11.png", "hintmessage11", false, 0, 8},
      {"newbie", 5, M::kAtOnce, 0, "hint1.png", "newbiemessage", true, 0, 6},
  }};
  return table;
}

bool TutorialMessageDue(const TutorialMessage& message, int state, int moves, int glimmers, bool yellowKey) {
  // The state is checked first. For example, hint1 (state 6, kMoves, 3) is due only in state 6
  // with exactly 3 moves: the count must be equal, not merely reached.
  if (state != message.state) return false;
  switch (message.condition) {
    case TutorialMessage::kAtOnce: return true;
    case TutorialMessage::kMoves: return moves == message.value;
    case TutorialMessage::kGlimmers: return glimmers == message.value;
    case TutorialMessage::kYellowKey: return yellowKey;
  }
  // Reached only for a condition value outside the four enumerators.
  return false;
}

int TutorialStartState(int levelIndex) {
  static constexpr int kStates[6] = {5, 9, 10, 12, 14, 13};
  // For example, index 2 gives state 10; a negative index or one of 6 or more gives 0.
  return (levelIndex >= 0 && levelIndex < 6) ? kStates[levelIndex] : 0;
}
