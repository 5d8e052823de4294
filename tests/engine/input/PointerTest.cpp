// The pointer from SDL events and from the scripted finger: the same queue, one
// press or release per frame, back key and focus.
#include "InputFixture.h"

#include <SDL.h>

namespace inputtest {
namespace {

using engine::Vec2;

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// On the 1000 x 600 screen, world (0, 0) is pixel (500, 300) and (3, 0) is (800, 300).
TEST_F(InputTest, SdlMouseAndFingerEventsTakeTheScriptedPath) {
  Touchable("A", {0, 0});
  Touchable("B", {3, 0});
  input->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 800, 300, SDL_TOUCH_MOUSEID));  // made by SDL from a touch: dropped
  input->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 300));
  world.Frame(1.f / 60);
  EXPECT_TRUE(input->Down());
  EXPECT_EQ(input->ScreenPosition(), (Vec2{500, 300}));
  input->HandleEvent(Mouse(SDL_MOUSEMOTION, 510, 290));
  input->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 510, 290));
  world.Frame(1.f / 60);
  EXPECT_TRUE(input->Up());
  EXPECT_NEAR(input->WorldPosition().x, 0.1f, 1e-4f);

  input->HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.8f, 0.5f));   // primary: B
  input->HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f));   // a second finger: ignored
  world.Frame(1.f / 60);
  input->HandleEvent(Finger(SDL_FINGERUP, 8, 0.5f, 0.5f));
  world.Frame(1.f / 60);
  EXPECT_TRUE(input->Held());
  input->HandleEvent(Finger(SDL_FINGERUP, 7, 0.8f, 0.5f));
  world.Frame(1.f / 60);
  EXPECT_FALSE(input->Held());
  std::vector<std::string> plain;
  for (auto& l : Journal()) plain.push_back(l.substr(0, l.find(" @")));
  EXPECT_EQ(plain, (std::vector<std::string>{"down A", "up A", "button A", "down B", "up B", "button B"}));
}

TEST_F(InputTest, PressAndReleaseArrivingTogetherAreAFrameApart) {
  input->Push({engine::PointerAction::Down, {100, 100}});
  input->Push({engine::PointerAction::Move, {120, 100}});
  input->Push({engine::PointerAction::Up, {140, 100}});
  world.Frame(1.f / 60);
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(engine::Input::GetMouseButtonDown(1));
  EXPECT_EQ(engine::Input::PointerScreenPosition(), (Vec2{120, 100}));  // moves up to the release come along
  world.Frame(1.f / 60);
  EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
  EXPECT_EQ(engine::Input::PointerScreenPosition(), (Vec2{140, 100}));
  world.Frame(1.f / 60);
  EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
}

struct FocusLog : engine::Component {
  std::vector<std::string> lines;
  void OnApplicationFocus(bool f) override { lines.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { lines.push_back(p ? "pause" : "resume"); }
};

TEST_F(InputTest, BackKeyForOneFrameAndFocusChangesBroadcastOnce) {
  engine::Registry::Register<FocusLog>("InputTestFocusLog");
  auto* log = world.CreateObject("Log")->AddComponent<FocusLog>();
  input->HandleEvent(Key(SDL_SCANCODE_AC_BACK));
  world.Frame(1.f / 60);
  EXPECT_TRUE(engine::Input::GetBackKeyDown());
  world.Frame(1.f / 60);
  EXPECT_FALSE(engine::Input::GetBackKeyDown());
  input->HandleEvent(Key(SDL_SCANCODE_ESCAPE, 1));  // a held key's repeats are not new presses
  input->HandleEvent(Key(SDL_SCANCODE_A));
  world.Frame(1.f / 60);
  EXPECT_FALSE(engine::Input::GetBackKeyDown());
  input->HandleEvent(Key(SDL_SCANCODE_ESCAPE));
  world.Frame(1.f / 60);
  EXPECT_TRUE(engine::Input::GetBackKeyDown());

  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_Event gained = lost;
  gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  input->HandleEvent(lost);
  input->HandleEvent(background);  // already lost: not told twice
  EXPECT_TRUE(log->lines.empty());  // delivered in the frame, not from the event loop
  world.Frame(1.f / 60);
  input->HandleEvent(gained);
  world.Frame(1.f / 60);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
}

// Follows the pointer while pressed, as a draggable item does: lifted by its
// own press, dropped when that press lifts.
struct Follower : engine::Component {
  bool moving = false;
  std::vector<std::string> touched;
  void OnMouseDown() override { moving = true; }
  void Update() override {
    engine::Press press = engine::Input::GetPress();
    if (moving) Object().SetPosition(press.world);
    if (press.up) moving = false;
  }
  void OnTriggerEnter2D(engine::Collider2D& other) override { touched.push_back(other.Object().Name()); }
};

TEST_F(InputTest, ScriptedDragCarriesAnItemOntoItsTargetOverTheGivenTime) {
  engine::Registry::Register<Follower>("InputTestFollower");
  auto* item = world.CreateObject("Item");
  item->SetPosition({-3, -1});
  auto* box = item->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {0.5f, 0.5f};
  auto* follower = item->AddComponent<Follower>();
  auto* target = world.CreateObject("Mouth");
  target->SetPosition({2, 1.5f});
  target->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;

  long before = world.Time().frameCount;
  finger.Drag(*item, *target, 0.5f, 10);
  EXPECT_EQ(world.Time().frameCount - before, 1 + 30 + 1);  // press, 10 steps of 3 frames, release
  EXPECT_NEAR(item->Position().x, 2, 1e-3f);
  EXPECT_NEAR(item->Position().y, 1.5f, 1e-3f);
  EXPECT_EQ(follower->touched, std::vector<std::string>{"Mouth"});
  EXPECT_FALSE(follower->moving);

  // A press on a collider belongs to it: the pointer helpers for presses nobody
  // owns stay quiet, the whole press is still there to ask about.
  finger.Press(*target);
  finger.Hold(1.f);
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
  EXPECT_TRUE(engine::Input::GetPress().held);
  EXPECT_FALSE(engine::Input::GetPress().down);
  EXPECT_EQ(engine::Input::GetPressOwner(), engine::PressOwner::Collider);
  EXPECT_EQ(world.Time().frameCount - before, 32 + 1 + 60);
  finger.Release();
  EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
  EXPECT_TRUE(engine::Input::GetPress().up);
  finger.Press(engine::Vec2{-4, 2.5f});  // empty ground
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  finger.Release();
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
}

// On a 20:9 screen the 5:3 view stands in the middle with bars beside it: a
// finger on a bar acts at the view's edge, so a drag carried there stops at
// the edge and a press there reaches what stands at the edge.
TEST_F(InputTest, AFingerOnTheBarsActsAtTheViewsEdge) {
  engine::Camera::SetScreenSize(2400, 1080);  // view 1800 x 1080 at x 300
  Touchable("Edge", {-4.8f, 0}, {0.5f, 1});
  input->Push({engine::PointerAction::Down, {40, 540}});
  world.Frame(1.f / 60);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"down Edge @1"}));
  EXPECT_NEAR(input->WorldPosition().x, -5, 1e-4f);
  EXPECT_NEAR(input->WorldPosition().y, 0, 1e-4f);
  input->Push({engine::PointerAction::Move, {2399, 0}});
  world.Frame(1.f / 60);
  EXPECT_NEAR(input->WorldPosition().x, 5, 1e-4f);
  EXPECT_NEAR(input->WorldPosition().y, 3, 1e-4f);
  // Inside the view nothing is moved.
  input->Push({engine::PointerAction::Move, {1200, 270}});
  world.Frame(1.f / 60);
  EXPECT_NEAR(input->WorldPosition().x, 0, 1e-4f);
  EXPECT_NEAR(input->WorldPosition().y, 1.5f, 1e-4f);
  engine::Camera::SetScreenSize(1000, 600);
}

}  // namespace
}  // namespace inputtest
