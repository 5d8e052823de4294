/*
 * Provides the base for the input tests: its constructor registers the types, resets the screen
 * size and the journal, which outlive a test, and installs input and physics in a new world. Tests
 * place objects with Touchable, move the finger, which runs the world's frames, and then read what
 * TouchLog wrote to the journal.
 */
#pragma once
// A world with input, physics and a main camera on the reference 1000 x 600
// screen, and a component that writes down its touch handlers and its Update
// into one shared journal, with the frame number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace inputtest {

// A static inside an inline function is one vector for all sources that include this header, made
// on first use.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

struct TouchLog : engine::Component {
  bool logUpdates = false;
  // Gives lines such as "down A @3"; tests that don't care about the frame cut them at " @".
  std::string Stamp(const char* what) const {
    return std::string(what) + " " + Object().Name() + " @" + std::to_string(GetWorld().Time().frameCount);
  }
  void OnMouseDown() override { Journal().push_back(Stamp("down")); }
  void OnMouseUp() override { Journal().push_back(Stamp("up")); }
  void OnMouseUpAsButton() override { Journal().push_back(Stamp("button")); }
  void Update() override {
    if (logUpdates) Journal().push_back(Stamp(engine::Input::GetPress().down ? "update-pressed" : "update"));
  }
};

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    engine::RegisterPhysicsTypes();
    engine::RegisterInputTypes();
    engine::Registry::Register<TouchLog>("InputTestTouchLog");
    engine::Camera::SetScreenSize(1000, 600);
    Journal().clear();
    input = engine::InstallInput(world);
    physics = engine::InstallPhysics(world);
    auto* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<engine::Camera>();
  }
  // The draw order query is global, so one installed by a test must not stay for the next.
  ~InputTest() override { engine::SetSpriteDrawOrderQuery(nullptr); }

  engine::GameObject* Touchable(const std::string& name, engine::Vec2 at, engine::Vec2 size = {1, 1}) {
    auto* o = world.CreateObject(name);
    o->SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->size = size;
    o->AddComponent<TouchLog>();
    return o;
  }
  // Writes the frame number just as Stamp does, so that expected lines can be put together from
  // it.
  std::string Frame(long offset = 0) const { return "@" + std::to_string(world.Time().frameCount + offset); }

  engine::World world;
  engine::Input* input = nullptr;
  engine::PhysicsWorld* physics = nullptr;
  engine::Camera* camera = nullptr;
  // Declared after world because it is built from it, and members are initialised in order of
  // declaration.
  engine::ScriptedPointer finger{world};
};

}  // namespace inputtest
