#pragma once
// "Show me": the play screen plays the level's reference solution
// (readers/SolutionFile.h) from the level's start, at the player's walking
// speed, through the real play screen. The player only watches: the first
// key, click or pad button the player presses ends the show, and the level
// starts again for the player. A shown run records nothing: no finished
// level, no best score, no saved profile (the play screen asks Running()).
#include <cstdint>
#include <string>

#include "gameplay/ActionDriver.h"

class TSolutionShow {
 public:
  // Reads the solution of the level whose map file is `mapFile`
  // ("level05.map") from the program folder; without a readable one there is
  // nothing to show. Ends any show.
  void Load(const std::string& programFolder, const std::string& mapFile);
  bool Available() const { return !moves_.empty(); }
  const std::string& Moves() const { return moves_; }

  // The player asked for the show: the next start of the level plays it.
  // Presses counted from here on end it.
  void Request();
  // From the play screen when it (re)starts the level: a requested show
  // begins now; a running one is over (the level starts for the player).
  void LevelStarted();
  bool Running() const { return state_ == State::kRunning; }
  bool Requested() const { return state_ == State::kRequested; }

  // One logic tick of a running show. Returns false when the player pressed
  // something since the show was asked for: the show is then over and the
  // play screen restarts the level. `levelComplete`: the gate has taken the
  // player; the show then waits for that press with the level seen finished.
  bool Tick(const PlayView& view, bool levelComplete);
  // Ends the show (the driver lets go of its key).
  void End();

 private:
  enum class State { kOff, kRequested, kRunning };
  State state_ = State::kOff;
  std::string moves_;
  TActionDriver driver_;
  uint32_t presses_ = 0;   // input::PlayerPresses() when the show was asked for
};
