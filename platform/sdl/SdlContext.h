#pragma once
// Internal to the platform layer: the SDL objects behind the display, for the
// drawing, font and screenshot code. Nothing outside platform/ includes this.
#include <SDL.h>

#include <cstdint>

namespace platform::detail {

SDL_Window* Window();        // null headless or before the display opens
SDL_Renderer* Renderer();    // the window's renderer or the headless canvas's
// Bumped whenever textures were lost (render device reset) and must be
// re-uploaded from their pixel copies.
uint32_t TextureGeneration();
void NoteTexturesLost();

}  // namespace platform::detail
