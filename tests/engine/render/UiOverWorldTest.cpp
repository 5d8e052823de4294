// A tap on the UI never reaches the world collider under it; next to the UI it
// does. Input hands every pointer event to the UI first (as the app wires it).
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Render.h"
#include "engine/render/UIButton.h"
#include "engine/render/UIImage.h"

namespace {

// Wires a world with input, physics and a Null-backend renderer, then taps two points over one
// large collider, of which a UI button covers only the middle. Each tap goes through
// ScriptedPointer into Input, which offers it to the renderer's UI through the uiPointer hook.
// TouchCounter counts the presses that reach the collider's object and a listener counts the
// button's clicks, so the two totals show who got each tap.
struct TouchCounter : engine::Component {
  int downs = 0;
  void OnMouseDown() override { ++downs; }
};

TEST(UiOverWorld, TheUiTakesTheTapsItCoversAndOnlyThose) {
  engine::RegisterRenderTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterInputTypes();
  engine::Registry::Register<TouchCounter>("UiOverWorldTouchCounter");
  engine::World world;
  engine::Input* input = engine::InstallInput(world);
  engine::InstallPhysics(world);
  engine::RenderSystem* render = engine::InstallRender(world, engine::RenderBackend::Null);
  // The returned bool tells Input whether the UI took the event. The hook holds a raw render
  // pointer, so it is usable only while that system lives.
  input->uiPointer = [render](engine::PointerAction a, engine::Vec2 screen) {
    return render->Pointer(a == engine::PointerAction::Down ? engine::PointerPhase::Down
                           : a == engine::PointerAction::Up ? engine::PointerPhase::Up
                                                            : engine::PointerPhase::Move,
                           screen);
  };

  auto* ground = world.CreateObject("Ground");
  ground->AddComponent<engine::BoxCollider2D>()->size = {10, 6};
  auto* touches = ground->AddComponent<TouchCounter>();
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* buttonObj = world.CreateObject("Button", canvas);
  buttonObj->AddComponent<engine::RectTransform>()->size = {200, 200};  // world -1..1 around the centre
  buttonObj->AddComponent<engine::UIImage>();
  int clicks = 0;
  buttonObj->AddComponent<engine::UIButton>()->AddListener([&] { ++clicks; });

  engine::ScriptedPointer finger(world);
  finger.Tap(engine::Vec2{0.5f, 0.5f});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(touches->downs, 0) << "the button covered the collider";
  // x = 3 is outside the button's -1..1 but inside the collider, whose width of 10 spans -5..5.
  finger.Tap(engine::Vec2{3, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(touches->downs, 1) << "beside the UI the world gets it";
}

}  // namespace
