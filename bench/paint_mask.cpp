// One brush stroke on a 512 x 512 pixel mask: a dab (64-pixel window, radius
// 30) and the progress read that follows it, with the counts the brush keeps
// against a full count of the mask's pixels, each alone and with the upload
// to a software renderer (the dab's rectangle against the whole texture).
// Every stroke changes every visible pixel it covers: it colours them in turn
// with a colour that counts and one that does not.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/interaction/InteractionTypes.h"
#include "game/interaction/Paint.h"

namespace {

constexpr int kSide = 512;

struct Mask {
  engine::World world;
  game::Paint* paint = nullptr;
  int stroke = 0;

  Mask() {
    engine::RegisterRenderTypes();
    game::RegisterInteractionTypes();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSide) * kSide * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      const bool hole = (i / 4) % 13 == 0;
      rgba[i] = 123, rgba[i + 1] = 74, rgba[i + 2] = 44, rgba[i + 3] = hole ? 0 : 255;
    }
    auto* o = world.CreateObject("Mud");
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Of(engine::Texture::FromPixels(kSide, kSide, rgba.data()));
    sprite->size = {kSide / 100.f, kSide / 100.f};
    paint = o->AddComponent<game::Paint>();
    paint->RectPaint = 64;
    paint->R = 30;
  }
  // One dab along a path that keeps inside the mask.
  void Dab() {
    const float t = static_cast<float>(stroke++) * 0.05f;
    paint->cPaint = stroke % 2 ? engine::Color{0.8f, 0.5f, 0.3f, 1} : engine::Color{0.8f, 0, 0.3f, 1};
    paint->Dab({2.f * std::sin(t), 2.f * std::cos(1.3f * t)}, game::Paint::PaintType::Draw);
  }
};

void BM_StrokeKeptCount(benchmark::State& state) {
  Mask mask;
  for (auto _ : state) {
    mask.Dab();
    benchmark::DoNotOptimize(mask.paint->CheckPixel());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StrokeKeptCount)->Unit(benchmark::kMicrosecond);

void BM_StrokeFullScan(benchmark::State& state) {
  Mask mask;
  for (auto _ : state) {
    mask.Dab();
    benchmark::DoNotOptimize(game::Paint::CountedPixels(*mask.paint->texture) * 100.f /
                             static_cast<float>(mask.paint->CountPixels));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StrokeFullScan)->Unit(benchmark::kMicrosecond);

// The same strokes with the upload that shows them.
void StrokeAndUpload(benchmark::State& state, bool wholeTexture) {
  Mask mask;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 600, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  engine::Texture& texture = *mask.paint->texture;
  texture.Gpu(renderer);
  for (auto _ : state) {
    mask.Dab();
    if (wholeTexture) {
      benchmark::DoNotOptimize(game::Paint::CountedPixels(texture));
      texture.Apply();
    } else {
      benchmark::DoNotOptimize(mask.paint->CheckPixel());
    }
    benchmark::DoNotOptimize(texture.Gpu(renderer));
  }
  state.SetItemsProcessed(state.iterations());
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
void BM_StrokeKeptCountRegionUpload(benchmark::State& state) { StrokeAndUpload(state, false); }
void BM_StrokeFullScanWholeUpload(benchmark::State& state) { StrokeAndUpload(state, true); }
BENCHMARK(BM_StrokeKeptCountRegionUpload)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrokeFullScanWholeUpload)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
