/*
 * Asks the installed query about the object, then its parents in turn, stopping at the first
 * answer.
 */
#include "engine/physics/DrawOrder.h"

#include "engine/core/GameObject.h"

namespace engine {

DrawOrder DrawOrderOf(const GameObject& object) {
  const auto& query = SpriteDrawOrder();
  if (!query) return {};
  for (const GameObject* o = &object; o; o = o->Parent())
    if (auto order = query(*o)) return *order;
  return {};
}

}  // namespace engine
