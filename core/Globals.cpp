/*
 * Starting values: no game, vsync waiting on, event input.
 */
#include "core/Globals.h"

TGame* Game = nullptr;
float Delta = 0.0f;
int FlipSync = 1;
int GraphicsReady = 0;
int PolledInput = 0;
