#pragma once
// Program-wide values of the framework.
class TGame;

inline constexpr int ScreenWidth = 800;    // logical screen; every position lives in it
inline constexpr int ScreenHeight = 600;
inline constexpr int DefaultFadeLength = 500;   // milliseconds

extern TGame* Game;         // the one game object
extern float Delta;         // fraction of a logic tick the current pass stands for
extern int FlipSync;        // 1 wait for the vertical blank, 0 don't, -1 driver's choice
extern int GraphicsReady;   // 1 once the screens exist: errors show in the game's own box
extern int PolledInput;     // 1 while input is read from the platform's polled state
