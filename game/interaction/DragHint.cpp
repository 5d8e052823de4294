/*
 * Moves a hint hand on repeating trips. Update works out both ends afresh each frame, so a moving
 * target is followed, and corrects for the view last, once the hand is placed.
 */
#include "game/interaction/DragHint.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "game/interaction/HintInView.h"

namespace game {

engine::Vec2 DragHint::TripEnd() const {
  engine::GameObject* to = target.Get();
  if (!to) return RestWorld();
  // The hand keeps its place beside the item, so it points where the item lands.
  engine::GameObject* item = Object().Parent();
  // Item at (1, 1), hand resting at (2, 0), target at (5, 3), no offset: the trip ends at (6, 2).
  engine::Vec2 beside = item ? RestWorld() - item->Position() : engine::Vec2{};
  return to->Position() + beside + targetOffset;
}

engine::Vec2 DragHint::Landing() const {
  engine::GameObject* item = Object().Parent();
  engine::Vec2 at = item ? item->Position() : RestWorld();
  return at + (TripEnd() - RestWorld());
}

void DragHint::Update() {
  const float clock = Advance(restSeconds + travelSeconds + arriveSeconds);
  // By default a trip lasts 2.5 s: at 1.3 s t is 0.5, and the clamp holds it at 0 or 1 during the
  // waits.
  float t = std::clamp((clock - restSeconds) / travelSeconds, 0.f, 1.f);
  engine::Vec2 from = RestWorld(), to = TripEnd();
  float k = engine::Evaluate(engine::Ease::InOutQuad, t);
  Object().SetPosition(from + (to - from) * k);
  KeepHintInView(Object());
}

void DragHint::Reflect(engine::TypeBuilder<DragHint>& t) {
  t.Field("target", &DragHint::target);
  t.Field("targetOffset", &DragHint::targetOffset);
  t.Field("restSeconds", &DragHint::restSeconds);
  t.Field("travelSeconds", &DragHint::travelSeconds);
  t.Field("arriveSeconds", &DragHint::arriveSeconds);
}

}  // namespace game
