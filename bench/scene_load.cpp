// A scene, cold (no image or template cached), from the load request to its
// first drawn frame on the off-screen software renderer at 1000 x 600:
// parsing, building, images, and the frame itself. "Gallery" is the largest
// scene; "Play9" and "SelectLevel" are the ones a child meets most.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchGame.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneFile.h"

namespace {

const char* const kScenes[] = {"Gallery", "Play9", "SelectLevel"};

void BM_ColdLoadToFirstFrame(benchmark::State& state) {
  bench::PrepareGameTypes();
  const std::string scene = kScenes[state.range(0)];
  state.SetLabel(scene);
  using Clock = std::chrono::steady_clock;
  double loadMs = 0, frameMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::ClearImageCache();
    engine::ClearTemplateCache();
    auto world = bench::MakeGameWorld(engine::RenderBackend::Offscreen);
    state.ResumeTiming();
    auto t0 = Clock::now();
    engine::SceneManager::Get()->LoadSceneNow(scene);
    auto t1 = Clock::now();
    world->Frame(1.f / 60.f);
    auto t2 = Clock::now();
    state.PauseTiming();
    loadMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    frameMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    world.reset();
    state.ResumeTiming();
  }
  // The two halves: the load itself, and the first frame after it.
  state.counters["load_ms"] = loadMs / static_cast<double>(state.iterations());
  state.counters["frame_ms"] = frameMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ColdLoadToFirstFrame)->DenseRange(0, 2)->ArgName("scene")->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
