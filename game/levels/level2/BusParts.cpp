/*
 * Lifts a child's sprites in front of the bus and returns them, so the caller can go on to fade
 * them together.
 */
#include "game/levels/level2/BusParts.h"

namespace game {

namespace {
// Clears the bus's orders 0 to 3 for sprite orders from -6 up: -6 becomes 4. Each call adds it
// again.
constexpr int kInFrontOfBus = 10;
}  // namespace

std::vector<engine::SpriteRenderer*> DrawInFrontOfBus(engine::GameObject& child) {
  std::vector<engine::SpriteRenderer*> moved;
  for (auto* sprite : child.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (sprite->sortingLayer == "Particle") continue;  // its hand hint
    sprite->sortingLayer = "Item";
    sprite->order += kInFrontOfBus;
    moved.push_back(sprite);
  }
  return moved;
}

}  // namespace game
