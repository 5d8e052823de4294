// Touch handlers on colliders: which collider a press picks, when the handlers
// run in the frame, and which release reaches whom.
#include "InputFixture.h"

namespace inputtest {
namespace {

using engine::Vec2;

// Taps, presses and drags a scripted finger over 1 x 1 colliders and compares the handler lines in
// the journal with the expected ones. The first test keeps the frame numbers, since it is about
// timing; the others strip them here and look only at order and receiver. Sprite order and the UI
// come in through hooks that the tests install themselves, so neither needs a renderer or a real
// button. Finger calls run frames, so objects and hooks have to be in place before them.
std::vector<std::string> Unstamped() {
  std::vector<std::string> out;
  for (auto& l : Journal()) out.push_back(l.substr(0, l.find(" @")));
  return out;
}

TEST_F(InputTest, HandlersRunBeforeUpdateOfTheSameFrame) {
  auto* a = Touchable("A", {0, 0});
  a->GetComponent<TouchLog>()->logUpdates = true;
  // Gets the first frame and its own update line out of the way before the journal is cleared.
  finger.Frames(1);
  Journal().clear();
  finger.Press(*a);
  // Press returns after the frame it ran in, so the number has to be read before Release moves on.
  std::string pressFrame = Frame();
  finger.Release();
  std::string releaseFrame = Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"down A " + pressFrame, "update-pressed A " + pressFrame,
                                                 "up A " + releaseFrame, "button A " + releaseFrame,
                                                 "update A " + releaseFrame}));
}

// Holds just the two numbers the draw order query below hands out.
struct FakeSprite : engine::Component {
  int layer = 0, order = 0;
};

// orderA goes to the parent if spriteOnParentOfA is set, whatever spriteA says, and to A itself
// only if spriteA is set. Otherwise it is not used.
struct FrontCase {
  const char* name;
  bool spriteA, spriteB;
  engine::DrawOrder orderA, orderB;
  bool spriteOnParentOfA;
  const char* winner;
};
void PrintTo(const FrontCase& c, std::ostream* os) { *os << c.name; }

class FrontMost : public InputTest, public ::testing::WithParamInterface<FrontCase> {};

// A was created before B; the two overlap under the finger.
TEST_P(FrontMost, OnlyTheFrontColliderGetsThePress) {
  const FrontCase& c = GetParam();
  engine::Registry::Register<FakeSprite>("InputTestFakeSprite");
  // An object without a sprite answers nullopt, which keeps it apart from one whose sprite is at
  // layer 0, order 0.
  engine::SetSpriteDrawOrderQuery([](const engine::GameObject& o) -> std::optional<engine::DrawOrder> {
    if (auto* s = o.GetComponent<FakeSprite>()) return engine::DrawOrder{s->layer, s->order};
    return std::nullopt;
  });
  auto give = [](engine::GameObject* o, engine::DrawOrder d) {
    auto* s = o->AddComponent<FakeSprite>();
    s->layer = d.layer;
    s->order = d.order;
  };
  auto* parent = world.CreateObject("Parent");
  auto* a = Touchable("A", {0, 0});
  auto* b = Touchable("B", {0.3f, 0.3f});
  if (c.spriteOnParentOfA) {
    // The parent stands at the origin and reparenting keeps the world position, so A stays under
    // the finger.
    a->SetParent(parent);
    give(parent, c.orderA);
  } else if (c.spriteA) {
    give(a, c.orderA);
  }
  if (c.spriteB) give(b, c.orderB);
  // A spans -0.5 to 0.5 and B -0.2 to 0.8 on both axes, so this point lies in both.
  finger.Tap(Vec2{0.2f, 0.2f});
  std::string w = c.winner;
  EXPECT_EQ(Unstamped(), (std::vector<std::string>{"down " + w, "up " + w, "button " + w}));
}

// B is the later one and wins ties, so the cases won by A show that draw order was really used.
// With its parent's 3, A beats B's 2, where a plain 0 would lose; with no sprite at all, A counts
// as 0 and beats -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrontMost,
    ::testing::Values(FrontCase{"HigherOrderInLayer", true, true, {0, 5}, {0, 1}, false, "A"},
                      FrontCase{"LayerBeatsOrder", true, true, {1, 0}, {0, 9}, false, "A"},
                      FrontCase{"TieGoesToTheLaterOne", true, true, {0, 3}, {0, 3}, false, "B"},
                      FrontCase{"NoSpritesLaterOne", false, false, {}, {}, false, "B"},
                      FrontCase{"SpriteOnParentCounts", false, true, {0, 3}, {0, 2}, true, "A"},
                      FrontCase{"NoSpriteCountsAsZero", false, true, {}, {0, -1}, false, "A"}),
    [](const auto& info) { return std::string(info.param.name); });

// The script is a plain function pointer, so the lambdas in the table can't capture anything and
// get the finger and the world as arguments.
struct ReleaseCase {
  const char* name;
  void (*script)(engine::ScriptedPointer&, engine::World&);
  std::vector<std::string> journal;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class Release : public InputTest, public ::testing::WithParamInterface<ReleaseCase> {};

// A at (0, 0), B at (3, 0), each 1 x 1.
TEST_P(Release, ReachesThePressedColliderOnly) {
  Touchable("A", {0, 0});
  Touchable("B", {3, 0});
  GetParam().script(finger, world);
  EXPECT_EQ(Unstamped(), GetParam().journal);
}

// The release goes to the collider that was pressed, wherever the finger is by then, but it is a
// button only if it ends over that same collider. So a drag from A to B gives "up A" and nothing
// for B, and a drag that begins on empty ground gives nothing, even when it ends on A.
INSTANTIATE_TEST_SUITE_P(
    Cases, Release,
    ::testing::Values(
        ReleaseCase{"TapIsAButton", [](engine::ScriptedPointer& f, engine::World&) { f.Tap(Vec2{0.1f, 0.1f}); },
                    {"down A", "up A", "button A"}},
        ReleaseCase{"DraggedOffIsNoButton",
                    [](engine::ScriptedPointer& f, engine::World&) { f.Drag(Vec2{0, 0}, Vec2{0, 2}, 0.2f, 3); },
                    {"down A", "up A"}},
        ReleaseCase{"ReleasedOverAnother",
                    [](engine::ScriptedPointer& f, engine::World&) { f.Drag(Vec2{0, 0}, Vec2{3, 0}, 0.2f, 3); },
                    {"down A", "up A"}},
        ReleaseCase{"SwitchedOffBeforeRelease",
                    [](engine::ScriptedPointer& f, engine::World& w) {
                      f.Press(Vec2{0, 0});
                      // Only the collider is switched off. TouchLog stays enabled, so the missing
                      // "up A" comes from the collider's state.
                      w.FindByName("A")->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
                      f.Release();
                    },
                    {"down A"}},
        ReleaseCase{"PressedOnNothing",
                    [](engine::ScriptedPointer& f, engine::World&) { f.Drag(Vec2{-3, 0}, Vec2{0, 0}, 0.2f, 3); },
                    {}},
        ReleaseCase{"PressWhilePaused",
                    [](engine::ScriptedPointer& f, engine::World& w) {
                      // A time scale of 0 stops game time, not frames, and touches are handled per
                      // frame.
                      w.Time().timeScale = 0;
                      f.Tap(Vec2{3, 0});
                    },
                    {"down B", "up B", "button B"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, PressTakenByTheUiReachesNoCollider) {
  auto* a = Touchable("A", {0, 0});
  a->GetComponent<TouchLog>()->logUpdates = true;
  std::vector<engine::PointerAction> seen;
  input->uiPointer = [&seen](engine::PointerAction action, Vec2) {
    seen.push_back(action);
    // Only the press is claimed. The release is answered with false and still must not reach A,
    // because the owner is settled at the press.
    return action == engine::PointerAction::Down;
  };
  finger.Frames(1);
  Journal().clear();
  finger.Tap(*a);
  // Being owned by the UI keeps the handlers quiet, but GetPress still reports the press to
  // Update.
  EXPECT_EQ(Unstamped(), (std::vector<std::string>{"update-pressed A", "update A"}));
  EXPECT_EQ(seen, (std::vector<engine::PointerAction>{engine::PointerAction::Down, engine::PointerAction::Up}));
}

// What game code sees of one press: who owns it, which handler ran, and what
// the pointer helpers for unowned presses say, from down to up.
struct OwnerCase {
  const char* name;
  Vec2 at;
  engine::PressOwner owner;
  std::vector<std::string> journal;
  bool helpersSeeIt;  // GetMouseButtonDown / GetMouseButton / GetMouseButtonUp
};
void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class Ownership : public InputTest, public ::testing::WithParamInterface<OwnerCase> {};

// A button covers the screen's top-left corner (over item Under); Back and
// Front overlap at (2, 0), Front created later and so in front.
TEST_P(Ownership, EachPressHasOneOwnerFromDownToUp) {
  const OwnerCase& c = GetParam();
  Touchable("Under", {-4, 2});
  Touchable("Back", {2, 0});
  Touchable("Front", {2.2f, 0});
  // Claims the corner for every action. The item Under at (-4, 2) is at pixel (100, 100), well
  // inside it.
  input->uiPointer = [](engine::PointerAction, Vec2 screen) { return screen.x < 200 && screen.y < 200; };
  struct Seen {
    bool down, held, up;
  } seen{};
  finger.Press(c.at);
  seen.down = engine::Input::GetMouseButtonDown(0);
  EXPECT_EQ(engine::Input::GetPressOwner(), c.owner);
  EXPECT_TRUE(engine::Input::GetPress().down);
  // Moves past the frame of the press, so that the next checks see a press that is held and no
  // longer new.
  finger.Hold(0.1f);
  seen.held = engine::Input::GetMouseButton(0);
  EXPECT_EQ(engine::Input::GetPress().owner, c.owner) << "the owner keeps the press";
  finger.Release();
  seen.up = engine::Input::GetMouseButtonUp(0);
  EXPECT_TRUE(engine::Input::GetPress().up);
  // The frame of the release still belongs to the press, so the owner is gone only one frame
  // later.
  finger.Frames(1);
  EXPECT_EQ(engine::Input::GetPressOwner(), engine::PressOwner::None) << "between presses nobody owns anything";

  EXPECT_EQ(Unstamped(), c.journal);
  EXPECT_EQ(seen.down, c.helpersSeeIt);
  EXPECT_EQ(seen.held, c.helpersSeeIt);
  EXPECT_EQ(seen.up, c.helpersSeeIt);
}

// The point (2.1, 0) lies in both Back, 1.5 to 2.5, and Front, 1.7 to 2.7. The point (0, -2) is
// pixel (500, 500), outside the UI corner and over no collider, so it is the one case where the
// helpers report the press.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ownership,
    ::testing::Values(OwnerCase{"UiButtonOverAnItem", Vec2{-4, 2}, engine::PressOwner::UI, {}, false},
                      OwnerCase{"TwoOverlappingItems", Vec2{2.1f, 0}, engine::PressOwner::Collider,
                                {"down Front", "up Front", "button Front"}, false},
                      OwnerCase{"EmptyGround", Vec2{0, -2}, engine::PressOwner::None, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace inputtest
