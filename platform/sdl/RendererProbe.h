#pragma once
// Internal to the platform layer: whether OpenGL would draw with a software
// rasteriser (llvmpipe and the like), asked in a child process started before
// the video system, so that the answer's libraries and memory (some 60 MB of
// a software OpenGL) never load into the game, and the question runs while
// the game loads.
namespace platform::detail {

// Starts the question; call before SDL_Init. Does nothing when the player
// chose a renderer (SDL_RENDER_DRIVER) or when a child cannot be started.
void StartRendererProbe();
// The answer: true when OpenGL draws in software. Waits for the child (at
// most a few seconds; a child that does not answer counts as "no").
// Without a started question, asks in this process.
bool OpenGlDrawsInSoftware();

}  // namespace platform::detail
