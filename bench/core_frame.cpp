// One frame of a busy world: 2,000 active objects with a per-frame component
// and 500 running tweens.
#include <benchmark/benchmark.h>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace {
struct Spinner : engine::Component {
  float angle = 0;
  void Update() override {
    angle += 90.f * GetWorld().Time().deltaTime;
    Object().SetLocalRotation(angle);
  }
};

void BM_FrameWith2000ObjectsAnd500Tweens(benchmark::State& state) {
  engine::Registry::Register<Spinner>("Spinner");
  engine::World world;
  engine::InstallTweens(world);
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 2000; ++i) {
    auto* o = world.CreateObject("o" + std::to_string(i));
    o->AddComponent<Spinner>();
    objects.push_back(o);
  }
  auto keepTweening = [&] {
    while (engine::Tween::ActiveCount() < 500) {
      auto* o = objects[engine::Tween::ActiveCount() % objects.size()];
      engine::Tween::MoveLocal(*o, {5, 3}, 1000.f).SetEase(engine::Ease::OutQuad);
    }
  };
  keepTweening();
  for (auto _ : state) {
    world.Frame(1.f / 60.f);
    keepTweening();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith2000ObjectsAnd500Tweens)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
