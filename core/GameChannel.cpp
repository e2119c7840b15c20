/*
 * Creates channel-pool entries with fresh platform channels, and stops and releases them.
 */
#include "core/GameChannel.h"

std::shared_ptr<TGameChannel> TGameChannel::Create() {
  auto channel = std::make_shared<TGameChannel>();
  channel->Channel = platform::AllocChannel();
  return channel;
}

void TGameChannel::Kill() {
  if (Channel) Channel->Stop();
  Channel.reset();
}
