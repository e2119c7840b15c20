/*
 * Implements actor movement timing and the shared actor list that the per-tick update and draw
 * walks go through. The list counts nested walks in walking_. During a walk, Remove and Clear only
 * mark actors removed_ and set dirty_, and Sweep drops the marked actors once the outermost walk
 * ends, so indexes stay valid in the middle of a walk. Outside a walk they erase at once. Items,
 * Count and Contains ignore marked actors.
 */
#include "gameplay/Actor.h"

#include <algorithm>
#include <utility>

ActorList Actors;

void Actor::Move_Character(int dx, int dy) {
  // A new speed is taken only when a non-push step starts or no speed is set yet, so every tick of
  // one step adds the same amount; e.g. speed 8 gives FrameCount 8, 16, 24 and so on.
  if ((FrameCount == 0 && !bPushingRock) || iStepSpeed <= 0) iStepSpeed = CurrentPlayerSpeed();
  x += static_cast<float>(dx * iStepSpeed);
  y += static_cast<float>(dy * iStepSpeed);
  FrameCount += iStepSpeed;
}

bool Actor::MovementTickDue(int64_t extraMs) {
  const int64_t now = GameplayClock();
  // E.g. iLastTime 1000, iSpeed 20 and the default extra 10: the clock must reach 1031 before a
  // tick is due, and 1031 becomes the new iLastTime.
  if (now <= iLastTime + iSpeed + extraMs) return false;
  iLastTime = now;
  return true;
}

void ActorList::Add(ActorPtr actor) {
  if (!actor) return;
  actor->removed_ = false;
  items_.push_back(std::move(actor));
}

void ActorList::Remove(const Actor* actor) {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [actor](const ActorPtr& a) { return a.get() == actor && !a->removed_; });
  if (it == items_.end()) return;
  (*it)->removed_ = true;
  if (walking_ > 0) {
    dirty_ = true;
  } else {
    // The pointer is moved out first, so the actor is destroyed only after erase has returned and
    // items_ is consistent again.
    ActorPtr keep = std::move(*it);   // released after the erase
    items_.erase(it);
  }
}

void ActorList::Clear() {
  for (auto& a : items_) a->removed_ = true;
  if (walking_ > 0) {
    dirty_ = true;
  } else {
    std::vector<ActorPtr> old;
    old.swap(items_);
  }
}

void ActorList::Sweep() {
  if (walking_ > 0 || !dirty_) return;
  dirty_ = false;
  std::vector<ActorPtr> gone;
  // stable_partition keeps the survivors in their order. The removed actors are moved into gone,
  // so they are destroyed at function end, after the erase.
  auto keep = std::stable_partition(items_.begin(), items_.end(), [](const ActorPtr& a) { return !a->removed_; });
  gone.assign(std::make_move_iterator(keep), std::make_move_iterator(items_.end()));
  items_.erase(keep, items_.end());
}

void ActorList::UpdateAll() {
  ++walking_;
  // By index: actors added during the walk are visited too, and each actor is
  // held while it runs, so it may remove itself safely.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    ActorPtr a = items_[i];
    // Actors marked during this walk, or with KillMe set, are skipped but stay in the list.
    if (a->removed_ || a->KillMe != 0) continue;
    a->Update();
  }
  --walking_;
  // Sweep only acts when this was the outermost walk (walking_ back at 0) and something was
  // marked.
  Sweep();
}

void ActorList::DrawAll() {
  ++walking_;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    ActorPtr a = items_[i];
    if (!a->removed_) a->Draw();
  }
  --walking_;
  Sweep();
}

std::vector<ActorPtr> ActorList::Items() const {
  std::vector<ActorPtr> out;
  out.reserve(items_.size());
  for (const auto& a : items_)
    if (!a->removed_) out.push_back(a);
  return out;
}

std::size_t ActorList::Count() const {
  return static_cast<std::size_t>(
      std::count_if(items_.begin(), items_.end(), [](const ActorPtr& a) { return !a->removed_; }));
}

bool ActorList::Contains(const Actor* actor) const {
  return std::any_of(items_.begin(), items_.end(),
                     [actor](const ActorPtr& a) { return a.get() == actor && !a->removed_; });
}

void UpdateActors() { Actors.UpdateAll(); }
void DrawActors() { Actors.DrawAll(); }
