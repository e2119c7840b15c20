/*
 * Keeps a ring of game channels through which sounds are played. Create fills it and points
 * Current at the first. GetChannel walks round from Current to hand out the next free channel.
 * PlayGameSound plays on a channel after BalanceVolumes has scaled every channel so that the
 * summed loudness stays near MaxVol. StopGameChannel drops a channel and appends a fresh one, so
 * the ring keeps its size. Each channel's OriginalVolume holds the volume asked for, and every
 * rebalance recomputes from it.
 */
#include "core/ChannelArray.h"

#include <algorithm>

#include "core/GameAudio.h"
#include "core/GameSound.h"

std::shared_ptr<TChannelArray> TChannelArray::Create(int count) {
  auto pool = std::make_shared<TChannelArray>();
  for (int i = 0; i < count; ++i) pool->Items.push_back(TGameChannel::Create());
  if (!pool->Items.empty()) pool->Current = pool->Items.front();
  return pool;
}

void TChannelArray::Kill() {
  for (auto& c : Items) c->Kill();
  Items.clear();
  Current.reset();
}

TChannelArray::ChannelPtr TChannelArray::GetChannel() {
  const int n = Count();
  if (n == 0) return nullptr;
  auto found = std::find(Items.begin(), Items.end(), Current);
  const int start = found == Items.end() ? 0 : static_cast<int>(found - Items.begin());
  // The walk starts one past Current and moves Current at each step, so a full circle with nothing
  // free ends with Current where it began. With three channels and Current at 0, it tries 1 and 2,
  // and on reaching 0 it returns none.
  for (int i = (start + 1) % n;; i = (i + 1) % n) {
    Current = Items[i];
    if (i == start) return nullptr;   // the starting channel itself is never handed out
    const auto& c = *Items[i];
    if (c.Reserved) continue;
    // A channel counts as free when it need not wait (PlayWhenFinished is 0), has no channel
    // object, or has stopped playing.
    if (c.PlayWhenFinished == 0 || !c.Channel || !c.Channel->Playing()) return Items[i];
  }
}

TChannelArray::ChannelPtr TChannelArray::ChannelByIndex(int index) {
  if (index < 1 || index > Count()) return nullptr;
  return Items[index - 1];
}

void TChannelArray::SetVolume(float factor) {
  TGameAudio* game = TGameAudio::Instance();
  const float sound = game ? static_cast<float>(game->SoundVolume) / 100.0f : 1.0f;
  for (auto& c : Items)
    if (c->Channel) c->Channel->SetVolume(c->OriginalVolume * factor * sound);
}

int TChannelArray::CountPlaying() {
  int n = 0;
  for (auto& c : Items)
    if (c->Channel && c->Channel->Playing()) ++n;
  return n;
}

float TChannelArray::BalanceVolumes(int extra) {
  const int n = extra + CountPlaying();
  // The factor is MaxVol shared among the playing channels, capped at 1. With MaxVol 1.5 and three
  // playing it is 0.5; with one playing it is 1, not 1.5.
  const float factor = n == 0 ? 1.0f : std::min(1.0f, MaxVol / static_cast<float>(n));
  SetVolume(factor);
  return factor;
}

void TChannelArray::Manage() { BalanceVolumes(0); }

TChannelArray::ChannelPtr TChannelArray::PlayGameSound(const std::shared_ptr<TGameSound>& sound, ChannelPtr channel,
                                                       float volume, float pan) {
  if (!channel) channel = GetChannel();
  if (!channel || !sound) return nullptr;
  channel->OriginalVolume = volume;
  // The shared sound keeps this volume until it is played again (callers rely
  // on playing a sound through the pool to set it).
  sound->volume = volume * BalanceVolumes(1);
  sound->PlayInChannel(channel->Channel, pan);
  return channel;
}

void TChannelArray::StopGameChannel(const ChannelPtr& channel) {
  if (!channel) return;
  auto it = std::find(Items.begin(), Items.end(), channel);
  if (it == Items.end()) return;
  Items.erase(it);
  if (channel->Channel) channel->Channel->Stop();
  // A fresh channel replaces the stopped one at the end, keeping Count unchanged, and becomes
  // Current so the next search starts after it.
  Items.push_back(TGameChannel::Create());
  Current = Items.back();
}
