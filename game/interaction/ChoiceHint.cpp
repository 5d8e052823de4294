/*
 * Moves one hand round the open choices, working out its place from a clock, not from its last
 * position. Update() rebuilds the open list each frame and stores an index; Pointed() rebuilds the
 * list and applies that index.
 */
#include "game/interaction/ChoiceHint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "game/base/ObjectParts.h"

namespace game {

std::vector<engine::GameObject*> ChoiceHint::Open() const {
  std::vector<engine::GameObject*> open;
  for (const auto& c : choices)
    if (engine::GameObject* o = c.Get(); o && o->ActiveInHierarchy() && ColliderEnabled(*o)) open.push_back(o);
  return open;
}

engine::GameObject* ChoiceHint::Pointed() const {
  const std::vector<engine::GameObject*> open = Open();
  if (open.empty()) return nullptr;
  // The list may have shrunk since the last update: index 2 with two choices left gives the
  // second, and -1 gives the first.
  return open[static_cast<std::size_t>(std::clamp(pointed, 0, static_cast<int>(open.size()) - 1))];
}

void ChoiceHint::Update() {
  const std::vector<engine::GameObject*> open = Open();
  // The floor keeps the division below valid when both times are 0.
  const float visit = std::max(dwellSeconds + moveSeconds, 0.01f);
  const float clock = Advance(visit * static_cast<float>(std::max<std::size_t>(open.size(), 1)));
  if (open.empty()) {
    pointed = -1;
    Object().SetPosition(RestWorld());
    return;
  }
  // With the default times and three choices, clock 3.15 gives i = 1 and into = 1.45, half-way
  // through the glide.
  const std::size_t i = std::min(static_cast<std::size_t>(clock / visit), open.size() - 1);
  const engine::Vec2 here = open[i]->Position() + offset;
  const engine::Vec2 next = open[(i + 1) % open.size()]->Position() + offset;
  const float into = clock - visit * static_cast<float>(i);
  pointed = static_cast<int>(i);
  if (into <= dwellSeconds || moveSeconds <= 0) {
    Object().SetPosition(here);
    return;
  }
  const float k = engine::Evaluate(engine::Ease::InOutQuad, std::clamp((into - dwellSeconds) / moveSeconds, 0.f, 1.f));
  Object().SetPosition(engine::Vec2::Lerp(here, next, k));
}

void ChoiceHint::Reflect(engine::TypeBuilder<ChoiceHint>& t) {
  t.Field("choices", &ChoiceHint::choices);
  t.Field("offset", &ChoiceHint::offset);
  t.Field("dwellSeconds", &ChoiceHint::dwellSeconds);
  t.Field("moveSeconds", &ChoiceHint::moveSeconds);
}

}  // namespace game
