#pragma once
// A channel of the game's channel pool (or a widget's own channel).
#include <memory>
#include <string>

#include "platform/Audio.h"

class TGameChannel {
 public:
  virtual ~TGameChannel() = default;

  platform::ChannelRef Channel;
  std::string name;
  int Reserved = 0;            // never handed out by the pool
  int PlayWhenFinished = 1;    // handed out only when not playing
  float OriginalVolume = 1.0f; // the volume the caller asked for

  static std::shared_ptr<TGameChannel> Create();   // with a fresh platform channel
  virtual void Kill();                              // stops and drops the channel
};
