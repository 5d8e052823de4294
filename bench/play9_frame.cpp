// One frame of "Play9" as a child sees it at rest (Bella idle, hints bobbing),
// headless: the null renderer (the engine's and the game's own share) and the
// off-screen software renderer at 1000 x 600 (with the drawing).
#include <benchmark/benchmark.h>

#include "BenchGame.h"

namespace {

void BM_Play9Frame(benchmark::State& state) {
  bench::PrepareGameTypes();
  auto backend = static_cast<engine::RenderBackend>(state.range(0));
  state.SetLabel(backend == engine::RenderBackend::Null ? "null renderer" : "software renderer");
  auto world = bench::MakeGameWorld(backend);
  if (!engine::SceneManager::Get()->LoadSceneNow("Play9")) state.SkipWithError("Play9 did not load");
  for (int i = 0; i < 120; ++i) world->Frame(1.f / 60.f);
  for (auto _ : state) world->Frame(1.f / 60.f);
}
BENCHMARK(BM_Play9Frame)
    ->Arg(static_cast<int>(engine::RenderBackend::Null))
    ->Arg(static_cast<int>(engine::RenderBackend::Offscreen))
    ->ArgName("backend")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
