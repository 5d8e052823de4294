// Cost of one fixed step with many colliders moved by their transforms, a share
// of them triggers touching, and of a point test, as a busy level has them.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

struct Scene {
  engine::World world;
  engine::PhysicsWorld* physics;
  std::vector<engine::GameObject*> movers;
  explicit Scene(int colliders) {
    engine::RegisterPhysicsTypes();
    physics = engine::InstallPhysics(world);
    for (int i = 0; i < colliders; ++i) {
      auto* o = world.CreateObject("C" + std::to_string(i));
      o->SetPosition({static_cast<float>(i % 20) * 0.5f - 5, static_cast<float>(i / 20) * 0.5f - 3});
      auto* box = o->AddComponent<engine::BoxCollider2D>();
      box->size = {0.7f, 0.7f};
      box->isTrigger = i % 4 == 0;
      if (i % 10 == 0) movers.push_back(o);
    }
  }
};

void BM_FixedStep(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  float t = 0;
  for (auto _ : state) {
    t += 0.02f;
    for (auto* o : scene.movers) o->SetPosition(o->Position() + engine::Vec2{std::sin(t) * 0.01f, 0});
    scene.physics->FixedStep(0.02f);
  }
}
BENCHMARK(BM_FixedStep)->Arg(50)->Arg(200);

void BM_OverlapPoint(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(scene.physics->OverlapPoint({0.1f, 0.1f}));
}
BENCHMARK(BM_OverlapPoint)->Arg(50)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
