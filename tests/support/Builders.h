#pragma once
// Builders: the scene parts game tests set up again and again, made one way.
// Each returns what a test then tunes (a field, a size, a hint).
#include <string>

#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace game {
class DrapItem;
}

namespace testsupport {

// The main camera ("Main Camera", tagged "MainCamera"): touches become world
// points through it, so any test that presses a collider needs one.
engine::Camera& AddMainCamera(engine::World& world);

// A box trigger area `size` world units across on `object`.
engine::BoxCollider2D& AddBoxTrigger(engine::GameObject& object, engine::Vec2 size);

// A place to drop onto: an object `name` at world point `at` with a box
// trigger area `size` across.
engine::GameObject& AddTrigger(engine::World& world, const std::string& name, engine::Vec2 at, engine::Vec2 size);

// A draggable item at rest: an object `name` at local point `home` with a
// circle trigger touch area of `radius` and a DrapItem whose home it is
// (as GetLocalPosToUseDrap would take it). T is DrapItem or MyDrag.
template <class T = game::DrapItem>
T& AddDraggable(engine::World& world, const std::string& name, engine::Vec2 home, float radius = 0.5f);

}  // namespace testsupport
