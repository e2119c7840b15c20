// One play-screen-sized frame: an 800x600 background, 300 tiles of 48x48,
// 20 glowing sprites with light blending and 10 lines of text.
//   build/bench/bench/glimmer_bench --benchmark_filter=PlayFrame
// Headless (the software canvas) by default; GLIMMER_BENCH_WINDOW=1 opens a
// real window (its renderer, e.g. OpenGL under Xvfb) instead.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/Sprite.h"
#include "gfx/Text.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Platform.h"

namespace {

// Builds a w by h RGBA texture in which red varies with x and green with y. Alpha is 0 wherever (x
// + y) % 7 is 0, so the alpha blend meets transparent pixels. At (3, 4) the sum is 7, giving alpha
// 0 and red r ^ 9.
platform::TexturePtr Picture(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> px;
  // Four bytes per pixel: the 800x600 background needs 1,920,000.
  px.reserve(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px.insert(px.end(), {static_cast<uint8_t>(r ^ (x * 3)), static_cast<uint8_t>(g ^ (y * 5)), b,
                           static_cast<uint8_t>((x + y) % 7 == 0 ? 0 : 255)});
  return platform::CreateTexture(w, h, px.data());
}

void PlayFrame(benchmark::State& state) {
  const char* windowed = std::getenv("GLIMMER_BENCH_WINDOW");
  platform::Config config;
  // Only the exact value "1" opens a window; an unset or any other value stays headless.
  config.headless = !(windowed && std::string(windowed) == "1");
  config.renderEveryFrame = true;
  if (!platform::Init(config)) {
    state.SkipWithError("platform did not start");
    return;
  }
  bool refused = false;
  // Without a display there is nothing to draw to, so the benchmark is skipped with a message
  // rather than timed.
  if (!platform::OpenDisplay(false, refused)) {
    state.SkipWithError("no display");
    return;
  }
  auto background = Picture(800, 600, 30, 60, 90);
  // A strip of four 48x48 tiles side by side, 192 pixels wide.
  auto tiles = Picture(48 * 4, 48, 120, 160, 60);
  auto glowImg = std::make_shared<TGameImage>();
  glowImg->image = Picture(48, 48, 250, 220, 120);
  glowImg->GetSize();
  glowImg->MidHandle(1);
  std::vector<TSpritePtr> sprites;
  for (int i = 0; i < 20; ++i) {
    auto s = TSprite::Create(glowImg, 40.0f + 37.0f * static_cast<float>(i), 100.0f + 20.0f * static_cast<float>(i % 5));
    s->SetGlow(1, 0.5f, 0, 0, 1);
    s->Rotation = static_cast<float>(i * 17);
    sprites.push_back(s);
  }
  auto font = platform::LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 18);
  const std::string line = "Glimmers left: 12   Moves: 345   Größe Ñandú";
  for (auto _ : state) {
    platform::BeginFrame();
    platform::Clear();
    platform::SetBlend(platform::Blend::Solid);
    platform::DrawImage(background, 0, 0);
    platform::SetBlend(platform::Blend::Alpha);
    for (int i = 0; i < 300; ++i) {
      // Tile i goes to column i % 17 and row i / 17, with its y wrapped at 600, and its source is
      // tile i % 4 of the strip. For i = 40 this gives x 288, y 96 and source x 0. Seventeen
      // columns span 816 pixels, just past the 800-pixel width.
      platform::DrawImageRect(tiles, static_cast<float>((i % 17) * 48), static_cast<float>((i / 17) * 48 % 600),
                              static_cast<float>((i % 4) * 48), 0, 48, 48);
    }
    // The sprites alone use light blending, and alpha blending is restored before the text.
    platform::SetBlend(platform::Blend::Light);
    for (auto& s : sprites) s->Draw();
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetFont(font);
    for (int i = 0; i < 10; ++i) DrawTextAt(line, 20, 400.0f + 18.0f * static_cast<float>(i), 1, 1);
    platform::Present(0);
  }
  // The label names the renderer, so headless and windowed results can be told apart.
  state.SetLabel(platform::GetDisplayInfo().rendererName);
}

}  // namespace

BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond);
