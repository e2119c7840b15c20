/*
 * Loads a level's solution and runs the show through three states: Request marks it, the next
 * LevelStarted starts the driver, and a player press, or any other level start, ends it.
 */
#include "gameplay/SolutionShow.h"

#include "core/Input.h"
#include "platform/Clock.h"
#include "readers/SolutionFile.h"

void TSolutionShow::Load(const std::string& programFolder, const std::string& mapFile) {
  End();
  std::string name = mapFile;
  constexpr std::string_view kMap = ".map";
  // ".map" is taken off only when the name is longer than it, e.g. "level05.map" becomes
  // "level05".
  if (name.size() > kMap.size() && name.compare(name.size() - kMap.size(), kMap.size(), kMap) == 0)
    name.resize(name.size() - kMap.size());
  // A failed read leaves no moves, so Available is false.
  if (!LoadSolution(programFolder, name, moves_).ok) moves_.clear();
}

void TSolutionShow::Request() {
  if (!Available()) return;
  driver_.Stop();
  state_ = State::kRequested;
  // The count of presses so far, against which Tick detects a new press.
  presses_ = input::PlayerPresses();
}

void TSolutionShow::LevelStarted() {
  if (state_ == State::kRequested) {
    state_ = State::kRunning;
    driver_.Start(moves_, platform::Millis());
  } else {
    // A level start that was not requested ends any running show.
    End();
  }
}

bool TSolutionShow::Tick(const PlayView& view, bool levelComplete) {
  if (state_ != State::kRunning) return true;
  if (input::PlayerPresses() != presses_) {
    End();
    return false;
  }
  // After the gate has taken the player, the driver lets go of its key instead of pressing more.
  if (levelComplete) driver_.Release();
  else driver_.Drive(view);
  return true;
}

void TSolutionShow::End() {
  driver_.Stop();
  state_ = State::kOff;
}
