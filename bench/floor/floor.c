/* The floor of scripts/bench: the least an SDL2 program with a window can
 * cost. A window of the game's size, a renderer (SDL_RENDER_DRIVER chooses,
 * as for the game), one cleared frame per refresh, paced to 60 Hz where the
 * driver does not wait for the refresh. It prints the same lines as
 * `glimmer --bench`: "bench: first frame of floor" after the first frame is
 * presented and "bench: frames N" every 60 frames.
 *   floor [--frames N]    leave after N frames (default: on the window's close)
 */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  long limit = -1;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--frames") == 0 && i + 1 < argc) limit = strtol(argv[++i], NULL, 10);
    else {
      fprintf(stderr, "usage: floor [--frames N]\n");
      return 2;
    }
  }
  setvbuf(stdout, NULL, _IOLBF, 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : NULL;
  if (!renderer) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  printf("bench: renderer %s\n", info.name);
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 frameTicks = freq / 60;
  Uint64 last = 0;
  for (long frames = 1; limit < 0 || frames <= limit; ++frames) {
    SDL_Event e;
    int quit = 0;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) quit = 1;
    if (quit) break;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    /* Where the driver did not wait for the refresh, wait out the rest. */
    Uint64 now = SDL_GetPerformanceCounter();
    if (last != 0 && now < last + frameTicks && (last + frameTicks - now) * 1000 / freq > 1) {
      SDL_Delay((Uint32)((last + frameTicks - now) * 1000 / freq - 1));
      now = SDL_GetPerformanceCounter();
    }
    last = now;
    if (frames == 1) printf("bench: first frame of floor\n");
    if (frames % 60 == 0) printf("bench: frames %ld\n", frames);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
