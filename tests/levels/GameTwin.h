#pragma once
// The real play screen in this process on the headless twin (virtual
// clock): one game object over the repository's content, loaded once, with
// a program folder whose level list adds four generated levels (one per
// season) to the game's 57. A run starts a level afresh, plays an action
// string through the replay driver exactly as `glimmer --replay` does, and
// reads what the level looks like once the last action is taken, the gate
// has taken the player or a creature has caught them.
#include <memory>
#include <string>

#include "MapFile.h"
#include "Observation.h"
#include "support/TempFolder.h"

class TGlimmer;

namespace levels {

class GameTwin {
 public:
  // `content` is the repository's content folder.
  explicit GameTwin(const std::string& content);
  ~GameTwin();
  GameTwin(const GameTwin&) = delete;
  GameTwin& operator=(const GameTwin&) = delete;

  // The level list index of the generated level of a season.
  int GeneratedIndex(Season season) const;
  // Writes the generated level of `season`.
  void SetGenerated(Season season, const MapData& map);
  // Plays `actions` on level `index` (0-based) at movement speed `speed`.
  Observation Run(int index, const std::string& actions, int speed);
  // Game frames run so far.
  long frames() const { return frames_; }

 private:
  testsupport::TempFolder dir_;
  std::unique_ptr<TGlimmer> game_;
  int designedLevels_ = 0;
  long frames_ = 0;
};

}  // namespace levels
