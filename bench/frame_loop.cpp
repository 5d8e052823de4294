// The real frame loop: every engine system installed (input, platform,
// physics, tweens, animation, audio, rendering with the null backend, scenes),
// a main camera, N objects each with a per-frame component and a sprite, and
// 500 running tweens. Run at 500, 2,000 and 8,000 objects to show how the cost
// grows with the world.
#include <benchmark/benchmark.h>

#include "BusyWorld.h"

#include "BenchGame.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {

void BM_FrameLoop(benchmark::State& state) {
  const int objectCount = static_cast<int>(state.range(0));
  const int tweenCount = 500;
  bench::PrepareGameTypes();
  engine::Registry::Register<bench::Spinner>("Spinner");
  auto worldOwner = bench::MakeGameWorld(engine::RenderBackend::Null);
  engine::World& world = *worldOwner;

  auto* cameraObject = world.CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  auto texture = std::make_shared<engine::Texture>(8, 8);
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < objectCount; ++i) {
    auto* o = world.CreateObject("o" + std::to_string(i));
    o->SetPosition({static_cast<float>(i % 100) * 0.1f - 5, static_cast<float>(i / 100) * 0.1f - 3});
    o->AddComponent<bench::Spinner>();
    o->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Of(texture);
    objects.push_back(o);
  }
  bench::KeepTweening(objects, tweenCount);
  for (int i = 0; i < 60; ++i) world.Frame(1.f / 60.f);  // warm-up, like the peer's
  for (auto _ : state) {
    world.Frame(1.f / 60.f);
    bench::KeepTweening(objects, tweenCount);
  }
  state.counters["objects"] = objectCount;
  state.counters["tweens"] = tweenCount;
  state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_FrameLoop)->ArgName("objects")->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
