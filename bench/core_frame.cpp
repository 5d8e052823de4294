// One frame of a busy world: 2,000 active objects with a per-frame component
// and 500 running tweens.
#include <benchmark/benchmark.h>

#include "BusyWorld.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace {

void BM_FrameWith2000ObjectsAnd500Tweens(benchmark::State& state) {
  engine::Registry::Register<bench::Spinner>("Spinner");
  engine::World world;
  engine::InstallTweens(world);
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 2000; ++i) {
    auto* o = world.CreateObject("o" + std::to_string(i));
    o->AddComponent<bench::Spinner>();
    objects.push_back(o);
  }
  // Filled before timing starts, so the first measured frame already carries the full load. Counts
  // 0 to 499 modulo 2000 pick the first 500 objects.
  bench::KeepTweening(objects, 500);
  for (auto _ : state) {
    world.Frame(1.f / 60.f);
    // Replacing ended tweens is part of the measured time.
    bench::KeepTweening(objects, 500);
  }
  // One item is one frame, so the item rate reads as frames per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith2000ObjectsAnd500Tweens)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
