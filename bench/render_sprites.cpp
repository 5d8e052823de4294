// Frame cost of drawing many sprites: 2,000 sprites over 4 sorting layers with
// mixed orders, on the off-screen software renderer at 1000 x 600 (and the
// null backend for the engine's own share), upright or turned.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void BM_Sprites2000On4Layers(benchmark::State& state) {
  engine::RegisterRenderTypes();
  engine::World world;
  engine::InstallRender(world, static_cast<engine::RenderBackend>(state.range(0)));
  engine::Random::Seed(7);
  const char* layers[] = {"BG", "Default", "Item", "Particle"};
  auto tex = std::make_shared<engine::Texture>(64, 64);
  tex->Fill({1, 0.6f, 0.2f, 0.8f});
  for (int i = 0; i < 2000; ++i) {
    auto* o = world.CreateObject("S");
    o->SetPosition({engine::Random::Range(-5.f, 5.f), engine::Random::Range(-3.f, 3.f)});
    if (state.range(1)) o->SetLocalRotation(engine::Random::Range(0.f, 360.f));
    auto* s = o->AddComponent<engine::SpriteRenderer>();
    s->sprite = engine::Sprite::Of(tex);
    s->sortingLayer = layers[i % 4];
    s->order = engine::Random::Range(0, 10);
    s->color.a = 0.8f;
  }
  for (auto _ : state) world.Frame(1.f / 60.f);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Sprites2000On4Layers)
    ->ArgsProduct({{static_cast<int>(engine::RenderBackend::Offscreen), static_cast<int>(engine::RenderBackend::Null)},
                   {0, 1}})
    ->ArgNames({"backend", "turned"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
