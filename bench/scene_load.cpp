// A scene, cold (no image or template cached), from the load request to its
// first drawn frame on the off-screen software renderer at 1000 x 600:
// parsing, building, images, and the frame itself. "Gallery" is the largest
// scene; "Play9" and "SelectLevel" are the ones a child meets most.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneFile.h"

namespace {

const char* const kScenes[] = {"Gallery", "Play9", "SelectLevel"};

void BM_ColdLoadToFirstFrame(benchmark::State& state) {
  bench::PrepareGameTypes();
  const std::string scene = kScenes[state.range(0)];
  state.SetLabel(scene);
  for (auto _ : state) {
    state.PauseTiming();
    engine::ClearImageCache();
    engine::ClearTemplateCache();
    auto world = bench::MakeGameWorld(engine::RenderBackend::Offscreen);
    state.ResumeTiming();
    engine::SceneManager::Get()->LoadSceneNow(scene);
    world->Frame(1.f / 60.f);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdLoadToFirstFrame)->DenseRange(0, 2)->ArgName("scene")->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
