#pragma once
// What the frame benchmarks fill a world with: objects that turn every frame,
// and a steady number of running tweens (one ends, another starts), so the
// tween load stays the same across iterations.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace bench {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override {
    angle += 90.f * GetWorld().Time().deltaTime;
    Object().SetLocalRotation(angle);
  }
};

// Tops the running tweens up to `count`, spread over `objects`.
inline void KeepTweening(const std::vector<engine::GameObject*>& objects, int count) {
  while (engine::Tween::ActiveCount() < count) {
    auto* o = objects[engine::Tween::ActiveCount() % objects.size()];
    engine::Tween::MoveLocal(*o, {5, 3}, 1000.f).SetEase(engine::Ease::OutQuad);
  }
}

}  // namespace bench
