/*
 * Keeps the rest position in the parent's space and the trip clock for hints that travel.
 */
#include "game/interaction/HintHand.h"

#include <cmath>

#include "engine/core/World.h"

namespace game {

void HintHand::Awake() { restLocal = Object().LocalPosition(); }

void HintHand::OnDisable() {
  Object().SetLocalPosition(restLocal);
  clock = 0;
}

engine::Vec2 HintHand::RestWorld() const {
  engine::GameObject* parent = Object().Parent();
  return parent ? parent->TransformPoint(restLocal) : restLocal;
}

float HintHand::Advance(float tripSeconds) {
  clock += GetWorld().Time().deltaTime;
  // The remainder is kept: on a 2 s trip, 2.1 s becomes 0.1 s. A length of 0 or less never wraps.
  if (tripSeconds > 0 && clock >= tripSeconds) clock = std::fmod(clock, tripSeconds);
  return clock;
}

}  // namespace game
