/*
 * Holds the program-wide sound bank, empty until start-up creates it.
 */
#include "screens/GameResources.h"

std::shared_ptr<TSoundBank> SoundBank;
