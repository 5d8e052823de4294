#pragma once
// A world with physics installed and a component that writes down every trigger
// callback its object gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"

namespace physicstest {

struct TriggerLog : engine::Component {
  int enters = 0, stays = 0, exits = 0;
  std::vector<std::string> lines;  // "enter B", "exit B"
  void OnTriggerEnter2D(engine::Collider2D& other) override { ++enters; lines.push_back("enter " + other.Object().Name()); }
  void OnTriggerStay2D(engine::Collider2D&) override { ++stays; }
  void OnTriggerExit2D(engine::Collider2D& other) override { ++exits; lines.push_back("exit " + other.Object().Name()); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    engine::RegisterPhysicsTypes();
    engine::Registry::Register<TriggerLog>("PhysicsTestTriggerLog");
    physics = engine::InstallPhysics(world);
  }

  // An object at `at` with a box collider of `size` and a trigger log.
  engine::GameObject* Box(const std::string& name, engine::Vec2 at, bool trigger, engine::Vec2 size = {1, 1}) {
    auto* o = world.CreateObject(name);
    o->SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    o->AddComponent<TriggerLog>();
    return o;
  }
  static TriggerLog& LogOf(engine::GameObject* o) { return *o->GetComponent<TriggerLog>(); }
  // Whole fixed steps of 0.02 s, one per frame.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(engine::Clock::fixedDeltaTime);
  }

  engine::World world;
  engine::PhysicsWorld* physics = nullptr;
};

}  // namespace physicstest
