#include "game/interaction/BubbleManager.h"

#include "game/interaction/RubParts.h"

namespace game {

namespace {
constexpr float kStep = 0.003f;
}

void BubbleManager::Start() { NumberFindChil = static_cast<int>(Object().Children().size()); }

bool BubbleManager::Fade(float delta) {
  // Children without a sprite do not count. Every child fades, even once the answer is known: the group moves as one.
  bool done = true;
  for (engine::GameObject* child : Object().Children()) {
    if (child->IsDestroyed()) continue;
    std::optional<float> alpha = NudgeAlpha(*child, delta);
    if (alpha && (delta > 0 ? *alpha < 1.f : *alpha > 0.f)) done = false;
  }
  return done;
}

bool BubbleManager::CheckShow() { return Fade(kStep); }
bool BubbleManager::CheckClean() { return Fade(-kStep); }

void BubbleManager::Reflect(engine::TypeBuilder<BubbleManager>& t) {
  t.Field("NumberFindChil", &BubbleManager::NumberFindChil);
}

}  // namespace game
