// Draggable items, driven by the scripted finger: the state table (Home, Held,
// Returning, Caught, Landing, Placed) with its order in layer, the idempotent
// landing calls, the trip home after a release elsewhere, the frozen clock,
// overlapping items, axes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/GetLocalPosToUseDrap.h"
#include "tests/support/Builders.h"
#include "tests/support/TestGame.h"

namespace {

// The level script's part: stops the drag when the item meets its target.
class CatchOnTarget : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> target;
  // Lets a test tell a drop that met the tub from one that simply went home, where it stays 0.
  int caught = 0;
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    if (&other != target.Get()) return;
    ++caught;
    // Runs while the finger is still down, so the later release finds a drag that has already
    // ended and does not start the trip home.
    GetComponent<game::DrapItem>()->StopMove(false);
  }
};

constexpr int kBase = 3;
constexpr int kRaise = 10;
// Neither the origin nor near the tub at (3, 0), so an unset home of (0, 0) cannot pass for this
// one and a resting item does not touch the target.
const engine::Vec2 kHome{-3, -1};

// One item with its optional extras connected: two hints, shadow, settings button, child sprite,
// pressed sprite and tilt. The tests can therefore read the drag state from outside through what
// is visible, the order in layer and the touch area.
struct DragFixture : ::testing::Test {
  testsupport::TestGame game;
  // Built from game's world, so game has to be declared before it; members are initialised in
  // declaration order.
  engine::ScriptedPointer finger{game.World()};
  engine::GameObject* item = nullptr;
  engine::GameObject* tub = nullptr;
  engine::GameObject* hint = nullptr;
  engine::GameObject* marker = nullptr;
  engine::GameObject* shadow = nullptr;
  engine::GameObject* settings = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::SpriteRenderer* childSprite = nullptr;
  game::DrapItem* drap = nullptr;
  CatchOnTarget* catcher = nullptr;

  void SetUp() override {
    engine::Registry::Register<CatchOnTarget>("DragTestCatchOnTarget");
    auto& w = game.World();
    testsupport::AddMainCamera(w);
    tub = &testsupport::AddTrigger(w, "Tub", {3, 0}, {1.5f, 1.5f});
    auto* tubArea = tub->GetComponent<engine::BoxCollider2D>();

    hint = w.CreateObject("Hand");
    marker = w.CreateObject("Marker");
    marker->SetActive(false);
    settings = w.CreateObject("GrButtonSetting");
    item = w.CreateObject("Soap");
    item->SetLocalPosition(kHome);
    sprite = item->AddComponent<engine::SpriteRenderer>();
    sprite->order = kBase;
    sprite->SetSprite("props/soap");
    auto* area = item->AddComponent<engine::CircleCollider2D>();
    area->radius = 0.5f;
    area->isTrigger = true;
    shadow = w.CreateObject("Shadow", item);
    auto* bubbles = w.CreateObject("Bubbles", item);
    childSprite = bubbles->AddComponent<engine::SpriteRenderer>();
    // One above its parent, which shows that the raise is added to each renderer's own order: 3
    // and 4 become 13 and 14, keeping the bubbles in front.
    childSprite->order = kBase + 1;

    drap = AddDrag(*item);
    drap->Help1 = hint;
    // Help1 shows at rest and Help2 during a drag, which is why the two objects start in opposite
    // states.
    drap->Help2 = marker;
    drap->Shadow = shadow;
    drap->GrButtonSetting = settings;
    drap->layerDrapSub = kRaise;
    // The null entry checks that raising and lowering the children copes with gaps in the list.
    drap->OJChild = {bubbles, nullptr};
    drap->ChangeSpriteOnMouseDown = true;
    drap->SpriteRenderChange = sprite;
    drap->Sprite_Down = engine::Sprite::Named("props/sponge");
    drap->IsRotateDrap = true;
    drap->RotateValue = 15;
    // Supplies the item's home. An item without this component keeps (0, 0), as the twin in the
    // overlap test does.
    item->AddComponent<game::GetLocalPosToUseDrap>();
    catcher = item->AddComponent<CatchOnTarget>();
    catcher->target = tubArea;
    // Gives the components a frame to take the home position and the unpressed sprite before a
    // test moves or presses the item.
    finger.Frames(1);
  }

  // Lets a derived fixture put another drag type on the same item. It is called from SetUp and not
  // from a constructor, so the override is reached.
  virtual game::DrapItem* AddDrag(engine::GameObject& o) { return o.AddComponent<game::DrapItem>(); }

  // The touch area is on at rest and while held, and off while returning, caught or placed. That
  // is what keeps the finger from picking the item up in those states.
  bool TouchArea() const { return item->GetComponent<engine::Collider2D>()->Enabled(); }
  void ExpectOrder(int raised) const {
    EXPECT_EQ(sprite->order, kBase + raised);
    EXPECT_EQ(childSprite->order, kBase + 1 + raised);
  }
  // Leaves the finger down, so the caller decides when to release.
  void PickUpAndMoveTo(engine::Vec2 to) {
    finger.Press(*item);
    finger.MoveTo(to);
  }
  // Needs a touchable item. The catch happens during the hold, so the item is already Caught when
  // the finger lifts.
  void DropOnTub() {
    PickUpAndMoveTo(engine::Vec2{3, 0});
    finger.Hold(0.1f);  // the contact is reported on the physics step after the move
    finger.Release();
  }
};

TEST_F(DragFixture, RestingToDraggedToReturningToResting) {
  EXPECT_EQ(drap->positionDefaultToUse, kHome);
  EXPECT_EQ(drap->Sprite_Up.name, "props/soap");

  PickUpAndMoveTo(engine::Vec2{0, 1});
  SCOPED_TRACE("dragged");
  EXPECT_TRUE(drap->moving);
  EXPECT_TRUE(TouchArea());
  ExpectOrder(kRaise);
  EXPECT_FALSE(hint->ActiveSelf());
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_FALSE(shadow->ActiveSelf());
  EXPECT_FALSE(settings->ActiveSelf());
  EXPECT_EQ(sprite->sprite.name, "props/sponge");
  EXPECT_NEAR(item->Position().x, 0, 1e-3f);
  EXPECT_NEAR(item->Position().y, 1, 1e-3f);
  // The tilt builds up over time, so it gets 0.4 s to reach RotateValue; on release it returns
  // within a frame.
  finger.Hold(0.4f);
  EXPECT_NEAR(item->LocalRotation(), 15, 0.01f);

  finger.Release();
  SCOPED_TRACE("returning");
  EXPECT_FALSE(drap->moving);
  EXPECT_FALSE(TouchArea());
  // The raise outlasts the release, so the item is still drawn in front while it travels and drops
  // back only on arrival.
  ExpectOrder(kRaise);
  EXPECT_FALSE(marker->ActiveSelf());
  EXPECT_TRUE(settings->ActiveSelf());
  EXPECT_EQ(sprite->sprite.name, "props/soap");
  finger.Frames(1);
  EXPECT_NEAR(item->LocalRotation(), 0, 0.01f) << "the tilt snaps back at release";

  finger.Press(*item);  // cannot be caught on the way home
  EXPECT_FALSE(drap->moving);
  finger.Release();

  finger.Hold(1.f);
  SCOPED_TRACE("resting again");
  EXPECT_TRUE(TouchArea());
  ExpectOrder(0);
  EXPECT_TRUE(hint->ActiveSelf());
  EXPECT_TRUE(shadow->ActiveSelf());
  EXPECT_NEAR(item->LocalPosition().x, kHome.x, 1e-3f);
  EXPECT_NEAR(item->LocalPosition().y, kHome.y, 1e-3f);
  EXPECT_EQ(catcher->caught, 0);
}

TEST_F(DragFixture, ReleaseElsewhereTakesOneSecondHome) {
  PickUpAndMoveTo(engine::Vec2{1, 2});
  finger.Release();
  finger.Hold(0.5f);
  EXPECT_GT(engine::Vec2::Distance(item->LocalPosition(), kHome), 0.05f);
  EXPECT_FALSE(TouchArea());
  // 0.5 s and 0.55 s make 1.05 s, just past the one-second trip, while the check before it falls
  // well inside.
  finger.Hold(0.55f);
  EXPECT_LT(engine::Vec2::Distance(item->LocalPosition(), kHome), 1e-3f);
  EXPECT_TRUE(TouchArea());
  // Draggable again.
  PickUpAndMoveTo(engine::Vec2{0, 0});
  EXPECT_TRUE(drap->moving);
  ExpectOrder(kRaise);
}

TEST_F(DragFixture, CaughtKeepsThePressedLookUntilNotMoveEffPutsItHome) {
  // A scale other than 1 is needed to see that the direct way home resets it.
  item->SetLocalScale({1.4f, 1.4f});
  DropOnTub();
  SCOPED_TRACE("caught");
  ASSERT_EQ(catcher->caught, 1);
  EXPECT_FALSE(drap->moving);
  EXPECT_FALSE(TouchArea());
  ExpectOrder(kRaise);
  EXPECT_FALSE(marker->ActiveSelf());
  EXPECT_EQ(sprite->sprite.name, "props/sponge") << "the release handler does nothing after StopMove";
  // Longer than the one-second trip, so a return started by mistake would have finished and be
  // noticed.
  finger.Hold(1.2f);
  EXPECT_NEAR(item->Position().x, 3, 1e-3f) << "no trip home after a catch";
  EXPECT_NEAR(item->LocalRotation(), 15, 0.01f) << "the tilt stays";

  drap->SetPosDefault_NotMoveEff();
  finger.Frames(1);
  SCOPED_TRACE("used");
  EXPECT_EQ(item->LocalPosition(), kHome);
  EXPECT_EQ(item->LocalScale(), (engine::Vec2{1, 1}));
  EXPECT_NEAR(item->LocalRotation(), 0, 0.01f);
  EXPECT_EQ(sprite->sprite.name, "props/soap");
  EXPECT_TRUE(shadow->ActiveSelf());
  EXPECT_TRUE(settings->ActiveSelf());
  ExpectOrder(0);
  // This is where Placed differs from Home: position, look and order are restored, but the touch
  // area stays off until something switches it on.
  EXPECT_FALSE(TouchArea());
  finger.Tap(*item);
  EXPECT_FALSE(drap->moving) << "a used item stays untouchable";
}

TEST_F(DragFixture, MoveEffGlidesHomeKeepsTheScaleAndHidesTheSettings) {
  item->SetLocalScale({1.4f, 1.4f});
  DropOnTub();
  ASSERT_EQ(catcher->caught, 1);
  drap->SetPosDefault_MoveEff();
  finger.Hold(0.5f);
  // Halfway through the glide the order is still raised; it is lowered on landing, not when the
  // call is made.
  ExpectOrder(kRaise);
  finger.Hold(0.6f);
  EXPECT_LT(engine::Vec2::Distance(item->LocalPosition(), kHome), 1e-3f);
  ExpectOrder(0);
  EXPECT_EQ(item->LocalScale(), (engine::Vec2{1.4f, 1.4f}));
  // The catch had brought the settings back, so it is the glide that hides them again. The direct
  // way home leaves them visible.
  EXPECT_FALSE(settings->ActiveSelf());
  EXPECT_TRUE(shadow->ActiveSelf());
  EXPECT_FALSE(TouchArea());
}

// Level 10's free-play toys: the same item, but a script's scale survives the
// trip home at once.
struct FreeDragFixture : DragFixture {
  game::DrapItem* AddDrag(engine::GameObject& o) override { return o.AddComponent<game::MyDrag>(); }
};

TEST_F(FreeDragFixture, NotMoveEffKeepsTheScaleAndEverythingElseIsTheDrapItem) {
  const engine::TypeInfo* mine = engine::Registry::Find("MyDrag");
  const engine::TypeInfo* base = engine::Registry::Find("DrapItem");
  ASSERT_TRUE(mine && base);
  // Names are looked up on the derived type itself, so the fields and methods reflected on
  // DrapItem must be found there too; the streamed name tells which one is absent.
  for (const auto& f : base->fields) EXPECT_NE(mine->FindField(f.name), nullptr) << f.name;
  for (const auto& m : base->methods) EXPECT_NE(mine->FindMethod(m.name), nullptr) << m.name;
  EXPECT_NE(mine->FindMethod("RestorePostionToUse"), nullptr);

  PickUpAndMoveTo(engine::Vec2{1, 2});
  finger.Release();
  finger.Hold(1.05f);
  EXPECT_TRUE(TouchArea()) << "home in 1 s and draggable again";
  EXPECT_LT(engine::Vec2::Distance(item->LocalPosition(), kHome), 1e-3f);

  item->SetLocalScale({1.4f, 1.4f});
  DropOnTub();
  ASSERT_EQ(catcher->caught, 1) << "scripts reach it as a DrapItem";
  // Called through a DrapItem pointer, yet the scale survives, so the call has to reach MyDrag's
  // own behaviour.
  drap->SetPosDefault_NotMoveEff();
  EXPECT_EQ(item->LocalPosition(), kHome);
  EXPECT_EQ(item->LocalScale(), (engine::Vec2{1.4f, 1.4f})) << "a DrapItem would be back at scale 1";
  EXPECT_FALSE(TouchArea());
  ExpectOrder(0);
}

// Landing is a state, not a count of calls: each sequence of the game's
// landing calls after a catch ends in one state, with the order in layer
// raised exactly while that state says so.
TEST_F(DragFixture, LandingCallsAreIdempotentAndTheOrderNeverDrifts) {
  using S = game::DrapItem::DragState;
  enum Call { Stop, AtOnce, Glide };
  struct Case {
    const char* name;
    std::vector<Call> calls;
    S state;
    int raised;
    bool home;
    bool settingsShown;
  };
  const Case cases[] = {
      {"StopMove twice", {Stop, Stop}, S::Caught, kRaise, false, true},
      {"home at once twice", {Stop, AtOnce, AtOnce}, S::Placed, 0, true, true},
      {"StopMove after home", {Stop, AtOnce, Stop}, S::Placed, 0, true, true},
      {"glide twice", {Stop, Glide, Glide}, S::Placed, 0, true, false},
      {"glide cut short by home at once", {Stop, Glide, AtOnce}, S::Placed, 0, true, true},
      {"glide after home at once", {Stop, AtOnce, Glide}, S::Placed, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The catcher has already called StopMove once by the time this returns, so a Stop in the list
    // is a repeat even when it comes first.
    DropOnTub();
    ASSERT_EQ(drap->State(), S::Caught);
    for (Call call : c.calls) {
      if (call == Stop) drap->StopMove(false);
      if (call == AtOnce) drap->SetPosDefault_NotMoveEff();
      if (call == Glide) drap->SetPosDefault_MoveEff();
      // One frame between calls leaves a glide started but far from finished, so the next call
      // meets it in mid-flight.
      finger.Frames(1);
    }
    finger.Hold(1.2f);  // past any glide and any trip home
    EXPECT_EQ(drap->State(), c.state);
    ExpectOrder(c.raised);
    EXPECT_EQ(engine::Vec2::Distance(item->LocalPosition(), kHome) < 1e-3f, c.home);
    EXPECT_EQ(settings->ActiveSelf(), c.settingsShown);
    EXPECT_FALSE(TouchArea());
    // For the case that ends Caught, this is also what brings the item home and lowers it, so the
    // next case starts from kHome at the base order.
    drap->SetPosDefault_NotMoveEff();  // one more is harmless too
    ExpectOrder(0);
    // The next step wakes it (ActiveToPlay.Active switches the touch area on).
    item->GetComponent<engine::Collider2D>()->SetEnabled(true);
  }
  // Tries that go home, and a caught item used again and again, end where they began.
  for (int i = 0; i < 3; ++i) {
    PickUpAndMoveTo(engine::Vec2{0, 0});
    finger.Release();
    finger.Hold(1.1f);
  }
  // The item was Placed when the loop above ended; with its touch area on it could be dragged
  // again, and a normal return makes it Home rather than Placed.
  EXPECT_EQ(drap->State(), S::Home);
  ExpectOrder(0);
}

TEST_F(DragFixture, CaughtOnTheWayHomeStaysCaught) {
  PickUpAndMoveTo(engine::Vec2{1, 2});
  finger.Release();
  ASSERT_EQ(drap->State(), game::DrapItem::DragState::Returning);
  finger.Hold(0.3f);
  // Comes 0.3 s into the one-second trip. The hold after it runs past the moment the trip would
  // have ended, when a leftover arrival step would switch the touch area and hint back on.
  drap->StopMove(false);
  finger.Hold(1.f);
  EXPECT_EQ(drap->State(), game::DrapItem::DragState::Caught);
  EXPECT_FALSE(TouchArea()) << "the trip's end must not wake a caught item";
  EXPECT_FALSE(hint->ActiveSelf());
  ExpectOrder(kRaise);
  drap->SetPosDefault_NotMoveEff();
  ExpectOrder(0);
}

TEST_F(DragFixture, AddLayerStillAddsAndTheRaiseLowersByWhatItRaised) {
  PickUpAndMoveTo(engine::Vec2{0, 0});
  drap->AddLayer(2);
  drap->layerDrapSub = 4;  // a script retunes it mid-drag
  finger.Release();
  finger.Hold(1.1f);
  // The sprite goes 3, 13 on pick-up, 15 after AddLayer(2), then 5 on landing, because the 10
  // really added is taken off. Subtracting the retuned 4 would leave it at 11.
  ExpectOrder(2);
}

TEST_F(DragFixture, FrozenClockNeitherPicksUpNorNoticesTheRelease) {
  game.World().Time().timeScale = 0;
  finger.Press(*item);
  EXPECT_FALSE(drap->moving);
  EXPECT_EQ(sprite->sprite.name, "props/soap");
  // Lifted before the clock restarts, so the ignored press cannot turn into a drag afterwards.
  finger.Release();
  game.World().Time().timeScale = 1;

  PickUpAndMoveTo(engine::Vec2{0, 0});
  game.World().Time().timeScale = 0;
  finger.MoveTo(engine::Vec2{1, 1});
  EXPECT_NEAR(item->Position().x, 0, 1e-3f) << "frozen in place";
  finger.Release();
  // The drag ends only when a release is noticed with the clock running, so the item is still held
  // and follows the pointer once time resumes.
  EXPECT_TRUE(drap->moving) << "the release went unnoticed";
  game.World().Time().timeScale = 1;
  finger.MoveTo(engine::Vec2{-1, 1});
  EXPECT_NEAR(item->Position().x, -1, 1e-3f) << "follows the finger again";
}

// One finger lifts one item: the front-most under it (here the twin, drawn
// above the soap), never the one behind.
TEST_F(DragFixture, OverlappingItemsOnlyTheFrontOneIsPickedUp) {
  auto* twin = game.World().CreateObject("Twin");
  twin->SetLocalPosition(kHome + engine::Vec2{0.2f, 0});
  twin->AddComponent<engine::SpriteRenderer>()->order = kBase + 5;
  twin->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
  auto* twinDrap = twin->AddComponent<game::DrapItem>();
  // The press at x = -2.9 is 0.1 from both centres, -3 and -2.8, and so inside both circles of
  // radius 0.5. Only the drawing order, 8 against 3, decides who is lifted.
  finger.Press(kHome + engine::Vec2{0.1f, 0});
  finger.MoveTo(engine::Vec2{0, 0});
  EXPECT_FALSE(drap->moving);
  EXPECT_TRUE(twinDrap->moving);
  EXPECT_NEAR(engine::Vec2::Distance(item->Position(), kHome), 0, 1e-3f) << "the soap stayed where it was";
  finger.Release();
  finger.Hold(1.1f);
  EXPECT_LT(engine::Vec2::Distance(twin->LocalPosition(), {0, 0}), 1e-3f) << "a home never set is (0, 0)";
}

TEST_F(DragFixture, EachDragTypeFollowsItsAxes) {
  struct Case {
    game::DrapItem::DragType type;
    engine::Vec2 expect;
  };
  using T = game::DrapItem::DragType;
  // Starting from (-3, -1) with the finger going to (1, 2), a locked axis keeps its home value:
  // Drag_X ends at (1, -1) and Drag_Y at (-3, 2).
  const Case cases[] = {{T::Drag_X, {1, kHome.y}}, {T::Drag_Y, {kHome.x, 2}}, {T::Drag_XY, {1, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    drap->type = c.type;
    PickUpAndMoveTo(engine::Vec2{1, 2});
    EXPECT_NEAR(item->Position().x, c.expect.x, 1e-3f);
    EXPECT_NEAR(item->Position().y, c.expect.y, 1e-3f);
    finger.Release();
    // Waits out the trip, so the next type starts from home with the touch area on again.
    finger.Hold(1.1f);
  }
}

}  // namespace
