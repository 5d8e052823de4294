#pragma once
// Which of several overlapping colliders is in front, for point tests and touches.
// The render module answers "where does this object's sprite draw?"; physics
// and input never include render.
//
// Rule: a collider draws where the SpriteRenderer on its own object, or else on
// its nearest parent that has one, draws (sorting layer index, then order in
// layer; higher = in front). Without such a sprite, or before the render module
// has installed its answer, it counts as (0, 0). Ties go to the collider
// created later.
#include <compare>
#include <functional>
#include <optional>

#include "engine/core/Ids.h"

namespace engine {

struct DrawOrder {
  int layer = 0;  // index of the sorting layer in draw order
  int order = 0;  // order in layer
  auto operator<=>(const DrawOrder&) const = default;
};

// The draw order of the sprite on exactly this object, or nothing when it has none.
using SpriteDrawOrderQuery = std::function<std::optional<DrawOrder>(const GameObject&)>;

// Header-only so the render module can install its answer without linking physics.
inline SpriteDrawOrderQuery& SpriteDrawOrder() {
  static SpriteDrawOrderQuery query;
  return query;
}
inline void SetSpriteDrawOrderQuery(SpriteDrawOrderQuery query) { SpriteDrawOrder() = std::move(query); }

// The rule above: this object's sprite, else the nearest parent's, else (0, 0).
DrawOrder DrawOrderOf(const GameObject& object);

}  // namespace engine
