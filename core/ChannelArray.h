#pragma once
// The pool of effect channels. Buttons, menus, dialogs and the game's own
// effects play through it; it hands out a free channel in turn and keeps the
// total loudness near MaxVol when many effects overlap.
#include <memory>
#include <vector>

#include "core/GameChannel.h"

class TGameSound;

class TChannelArray {
 public:
  using ChannelPtr = std::shared_ptr<TGameChannel>;
  virtual ~TChannelArray() = default;

  std::vector<ChannelPtr> Items;   // in order
  ChannelPtr Current;              // handed out last
  float MaxVol = 1.5f;             // total loudness the pool aims for

  int Count() const { return static_cast<int>(Items.size()); }

  static std::shared_ptr<TChannelArray> Create(int count);
  virtual void Kill();
  // The next channel after Current that is not reserved and is free (or does
  // not need to be); none when the search comes round to where it started.
  virtual ChannelPtr GetChannel();
  virtual ChannelPtr ChannelByIndex(int index);   // 1-based; none outside
  virtual void SetVolume(float factor);
  virtual int CountPlaying();
  virtual float BalanceVolumes(int extra);
  virtual void Manage();
  // Plays sound on channel (or on GetChannel when none); returns the channel
  // used, none when the pool was full (the sound is dropped).
  virtual ChannelPtr PlayGameSound(const std::shared_ptr<TGameSound>& sound, ChannelPtr channel, float volume,
                                   float pan);
  virtual void StopGameChannel(const ChannelPtr& channel);
};
