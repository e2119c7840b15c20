#pragma once
// The game's program-wide resources made at start-up.
#include <memory>

#include "core/SoundBank.h"

extern std::shared_ptr<TSoundBank> SoundBank;
