// A scene, cold (no image or template cached), from the load request to its
// first drawn frame on the off-screen software renderer at 1000 x 600:
// parsing, building, images, and the frame itself. Every scene file under the
// assets' scenes folder, by name ("Gallery" is the largest).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneFile.h"

namespace {

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  const std::filesystem::path root = std::filesystem::path(TINYDAY_SOURCE_ASSETS) / "scenes";
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ".json")
      names.push_back(std::filesystem::relative(e.path(), root).replace_extension().generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

void BM_ColdLoadToFirstFrame(benchmark::State& state, const std::string& scene) {
  bench::PrepareGameTypes();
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
}  // namespace

int main(int argc, char** argv) {
  for (const std::string& scene : SceneNames())
    benchmark::RegisterBenchmark(("BM_ColdLoadToFirstFrame/" + scene).c_str(), BM_ColdLoadToFirstFrame, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
