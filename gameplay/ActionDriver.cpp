/*
 * Turns a string of action letters into simulated key presses, one step per logic tick through
 * Drive. Start resets through Stop and stores the moves. Each Drive call first counts an action as
 * taken: a held key once the player's action count has changed, or an undo once its hit count is
 * back to 0. Then it closes an open message with Enter, waits while the player cannot act, presses
 * the held key again, or presses the next key. Release and Stop let go of any held key, so no
 * arrow stays down after the driver is stopped.
 */
#include "gameplay/ActionDriver.h"

#include "core/Input.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Player.h"
#include "platform/Clock.h"

namespace {
constexpr int kEnterKey = 13;
constexpr int kUndoKey = 85;
// While a message stays open, Enter is tapped at most once every 200 ms.
constexpr uint64_t kEnterRepeatMs = 200;
}  // namespace

int TActionDriver::ActionKey(char action) {
  switch (action) {
    case 'L': return 37;
    case 'U': return 38;
    case 'R': return 39;
    case 'D': return 40;
    case 'Z': return kUndoKey;
    default: return -1;
  }
}

void TActionDriver::Start(const std::string& moves, uint64_t now) {
  Stop();
  moves_ = moves;
  lastProgressMs_ = now;
  nextEnterMs_ = now;
}

void TActionDriver::Stop() {
  Release();
  moves_.clear();
  next_ = 0;
  undoPressed_ = false;
}

void TActionDriver::Release() {
  if (heldKey_ != 0) input::KeyReleased(heldKey_);
  heldKey_ = 0;
}

int TActionDriver::ActionsLeft() const {
  return next_ < moves_.size() ? static_cast<int>(moves_.size() - next_) : 0;
}

void TActionDriver::Drive(const PlayView& view) {
  const uint64_t now = platform::Millis();
  Player* player = CurrentPlayer.get();
  // The held action counts as done only when the player's iActions differs from the count saved at
  // press time; the key is then released and the next letter becomes current in the same tick.
  if (heldKey_ != 0 && player && player->iActions != actionsAtPress_) {
    Release();
    ++next_;
    lastProgressMs_ = now;
  }
  if (undoPressed_ && input::T().KeyHitCount[kUndoKey] == 0) {
    undoPressed_ = false;
    ++next_;
    lastProgressMs_ = now;
  }
  if (view.messageOpen) {
    Release();
    if (now >= nextEnterMs_) {
      input::KeyPressed(kEnterKey);
      input::KeyReleased(kEnterKey);
      nextEnterMs_ = now + kEnterRepeatMs;
    }
    return;
  }
  if (view.menuOpen || view.inputPaused || !player || !player->bVisible || player->m_Moving ||
      iGameState == kStateLevelComplete) {
    if (view.menuOpen || view.inputPaused) Release();
    return;
  }
  // While an undo is still unread nothing new is pressed, and once all letters are consumed Drive
  // does nothing more.
  if (undoPressed_ || next_ >= moves_.size()) return;
  const int key = ActionKey(moves_[next_]);
  if (heldKey_ != 0) {
    // Still waiting for the player's next movement tick; a flush of the
    // key tables lets go of it, so hold it again.
    if (input::T().KeyDownState[static_cast<std::size_t>(heldKey_)] == 0) input::KeyPressed(heldKey_);
    return;
  }
  // Undo is tapped (pressed and released at once), not held; it counts as taken only after the
  // play screen has read the hit and the count is 0 again.
  if (key == kUndoKey) {
    input::KeyPressed(kUndoKey);
    input::KeyReleased(kUndoKey);
    undoPressed_ = true;
    return;
  }
  input::KeyPressed(key);
  heldKey_ = key;
  actionsAtPress_ = player->iActions;
}
