/*
 * Assembles the scene objects that game tests share by creating them through World::CreateObject
 * and attaching components. What comes back is a reference to the live component or object, so a
 * test's later changes act on the scene itself.
 */
#include "tests/support/Builders.h"

#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "game/interaction/DrapItem.h"

namespace testsupport {

engine::Camera& AddMainCamera(engine::World& world) {
  engine::GameObject* camera = world.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  return *camera->AddComponent<engine::Camera>();
}

engine::BoxCollider2D& AddBoxTrigger(engine::GameObject& object, engine::Vec2 size) {
  auto* area = object.AddComponent<engine::BoxCollider2D>();
  area->size = size;
  area->isTrigger = true;
  return *area;
}

engine::GameObject& AddTrigger(engine::World& world, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
  engine::GameObject* object = world.CreateObject(name);
  object->SetPosition(at);
  AddBoxTrigger(*object, size);
  return *object;
}

template <class T>
T& AddDraggable(engine::World& world, const std::string& name, engine::Vec2 home, float radius) {
  engine::GameObject* item = world.CreateObject(name);
  item->SetLocalPosition(home);
  auto* area = item->AddComponent<engine::CircleCollider2D>();
  area->radius = radius;
  area->isTrigger = true;
  T* drag = item->AddComponent<T>();
  // Home and the starting position above are the same local point, so the item begins at rest;
  // changing only one would start it away from home.
  drag->positionDefaultToUse = home;
  return *drag;
}

// The template's body is visible only here, so these instantiations are what other test files link
// against; another T would compile there but fail to link.
template game::DrapItem& AddDraggable<game::DrapItem>(engine::World&, const std::string&, engine::Vec2, float);
template game::MyDrag& AddDraggable<game::MyDrag>(engine::World&, const std::string&, engine::Vec2, float);

}  // namespace testsupport
