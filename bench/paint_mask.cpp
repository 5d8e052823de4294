// Brush strokes on a 512 x 512 pixel mask (brush: 64-pixel window, radius
// 30), each dab followed by the progress read, with the counts the brush keeps
// (CheckPixel) against a full count of the mask's pixels after every dab.
//
// - WipeStroke: strokes across fresh dirt, a dab every 8 pixels (a finger
//   crossing the mask in about a second), so each dab wipes the crescent the
//   last one left; eight strokes an iteration, on rows a window apart, and
//   the mask dirty again before the next eight (not timed). "per_stroke" is
//   the time of one stroke. Also with a full count twice a dab (a tool that
//   asks "coloured?" and "wiped?" each frame), and over a mask wiped already.
// - ColourDab: the worst dab, every pixel under it changes (it colours them in
//   turn with a colour that counts and one that does not).
// - the wipe stroke again with each dab's upload to a software renderer: the
//   dab's rectangle against the whole texture.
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
constexpr int kDabsPerStroke = kSide / 8;
constexpr int kStrokesPerFill = kSide / 64;

struct Mask {
  engine::World world;
  game::Paint* paint = nullptr;
  std::vector<std::uint8_t> dirt;

  Mask() : dirt(static_cast<std::size_t>(kSide) * kSide * 4) {
    engine::RegisterRenderTypes();
    game::RegisterInteractionTypes();
    for (std::size_t i = 0; i < dirt.size(); i += 4) {
      const bool hole = (i / 4) % 13 == 0;
      dirt[i] = 123, dirt[i + 1] = 74, dirt[i + 2] = 44, dirt[i + 3] = hole ? 0 : 255;
    }
    auto* o = world.CreateObject("Mud");
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Of(engine::Texture::FromPixels(kSide, kSide, dirt.data()));
    sprite->size = {kSide / 100.f, kSide / 100.f};
    paint = o->AddComponent<game::Paint>();
    paint->RectPaint = 64;
    paint->R = 30;
  }
  engine::Texture& Texture() { return *paint->texture; }
  void MakeDirty() {
    Texture().MutableRgba() = dirt;
    paint->Awake();  // takes the counts afresh
  }
  // Mask pixel (x, y) as a world point.
  static engine::Vec2 At(float x, float y) { return {(x - kSide / 2) / 100.f, (y - kSide / 2) / 100.f}; }
};

float FullRead(game::Paint& paint) {
  return static_cast<float>(game::Paint::CountedPixels(*paint.texture)) * 100.f / static_cast<float>(paint.CountPixels);
}

// `read` after every dab; `upload` (null: none) shows it.
template <class Read>
void WipeStrokes(benchmark::State& state, Read read, SDL_Renderer* upload = nullptr, bool wholeTexture = false) {
  Mask mask;
  if (upload) mask.Texture().Gpu(upload);
  for (auto _ : state) {
    state.PauseTiming();
    mask.MakeDirty();
    if (upload) mask.Texture().Gpu(upload);
    state.ResumeTiming();
    for (int stroke = 0; stroke < kStrokesPerFill; ++stroke) {
      const float row = 32.f + 64.f * static_cast<float>(stroke);
      for (int d = 0; d < kDabsPerStroke; ++d) {
        mask.paint->Dab(Mask::At(static_cast<float>(d * 8), row), game::Paint::PaintType::Clear);
        benchmark::DoNotOptimize(read(*mask.paint));
        if (upload) {
          if (wholeTexture) mask.Texture().Apply();
          benchmark::DoNotOptimize(mask.Texture().Gpu(upload));
        }
      }
    }
  }
  state.counters["per_stroke"] = benchmark::Counter(static_cast<double>(state.iterations() * kStrokesPerFill),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WipeStroke_KeptCounts(benchmark::State& state) {
  WipeStrokes(state, [](game::Paint& p) { return p.CheckPixel(); });
}
void BM_WipeStroke_FullCount(benchmark::State& state) { WipeStrokes(state, FullRead); }
// A wiping tool that reads its progress twice a frame (done colouring? done
// wiping?) and counts the whole mask each time.
void BM_WipeStroke_FullCountTwice(benchmark::State& state) {
  WipeStrokes(state, [](game::Paint& p) { return FullRead(p) + FullRead(p); });
}
BENCHMARK(BM_WipeStroke_KeptCounts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WipeStroke_FullCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WipeStroke_FullCountTwice)->Unit(benchmark::kMicrosecond);

// The same stroke over a mask wiped already: what a dab costs when it changes nothing.
void BM_WipeStrokeOverWiped_KeptCounts(benchmark::State& state) {
  Mask mask;
  mask.paint->ClearAll();
  for (auto _ : state)
    for (int d = 0; d < kDabsPerStroke; ++d) {
      mask.paint->Dab(Mask::At(static_cast<float>(d * 8), 100), game::Paint::PaintType::Clear);
      benchmark::DoNotOptimize(mask.paint->CheckPixel());
    }
  state.counters["per_stroke"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WipeStrokeOverWiped_KeptCounts)->Unit(benchmark::kMicrosecond);

template <class Read>
void ColourDabs(benchmark::State& state, Read read) {
  Mask mask;
  int dab = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(dab++) * 0.05f;
    mask.paint->cPaint = dab % 2 ? engine::Color{0.8f, 0.5f, 0.3f, 1} : engine::Color{0.8f, 0, 0.3f, 1};
    mask.paint->Dab({2.f * std::sin(t), 2.f * std::cos(1.3f * t)}, game::Paint::PaintType::Draw);
    benchmark::DoNotOptimize(read(*mask.paint));
  }
  state.SetItemsProcessed(state.iterations());
}
void BM_ColourDab_KeptCounts(benchmark::State& state) {
  ColourDabs(state, [](game::Paint& p) { return p.CheckPixel(); });
}
void BM_ColourDab_FullCount(benchmark::State& state) { ColourDabs(state, FullRead); }
BENCHMARK(BM_ColourDab_KeptCounts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColourDab_FullCount)->Unit(benchmark::kMicrosecond);

void WithUpload(benchmark::State& state, bool wholeTexture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 600, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  if (wholeTexture) WipeStrokes(state, FullRead, renderer, true);
  else WipeStrokes(state, [](game::Paint& p) { return p.CheckPixel(); }, renderer, false);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
void BM_WipeStrokeUpload_KeptCountsRegion(benchmark::State& state) { WithUpload(state, false); }
void BM_WipeStrokeUpload_FullCountWhole(benchmark::State& state) { WithUpload(state, true); }
BENCHMARK(BM_WipeStrokeUpload_KeptCountsRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WipeStrokeUpload_FullCountWhole)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
