#pragma once
// The places a child presses or drags, and how big they are.
//
// A touch area is
//   - a collider on an object that carries a component with a press handler
//     (DrapItem and MyDrag, TweenPress buttons, the levels' tap scripts...), or
//     an ActiveToPlay with a Help (a hinted tap or hold, such as level 4's
//     comforting hold, which reads the press without a handler of its own);
//     an object's colliders together make one area;
//   - a UI button (as laid out on its canvas).
// Colliders that only receive contacts (targets, tool tips) are not, nor are
// decorations. Its span is its smaller dimension in world units, as the scene
// builds it (the object's scale included, except that a popup's panel, the
// `root` a popup grows from a point, counts at its shown scale of 1; a
// canvas's 1000 reference pixels across are 10 units). A child's finger needs at least kMinTouchSpan.
//
// `tinyday --check` fails on every touch area below that, one line each,
// naming the scene and the object (docs/touch-areas.md).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

inline constexpr float kMinTouchSpan = 1.f;

// The object's collider touch area, when it is one: its width and height in
// world units (in the object's own turned frame). Nothing when it is not one.
std::optional<engine::Vec2> ColliderTouchArea(const engine::GameObject& object);

// One line per touch area of this object that is under kMinTouchSpan across:
// its collider area, and the UI buttons of the canvas tree it is the root of.
std::vector<std::string> SmallTouchAreas(const engine::GameObject& object);

// Adds the rule to the scene checker: a small touch area is a fault.
void AddTouchAreaCheck();

}  // namespace game
