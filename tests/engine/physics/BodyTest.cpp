// Shapes that follow their object's transform, point tests with their draw
// order, and rigid bodies under gravity.
#include "PhysicsFixture.h"

#include "engine/physics/Rigidbody2D.h"

namespace physicstest {
namespace {

using engine::Vec2;

struct PointCase {
  const char* name;
  Vec2 scale;
  float rotation;
  Vec2 point;
  bool inside;
};
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class BoxFollowsTransform : public PhysicsTest, public ::testing::WithParamInterface<PointCase> {};

// A 1 x 2 box with offset (0, 1) on an object at (2, 1): it spans x 1.5..2.5,
// y 1..3 at scale 1 and no rotation.
TEST_P(BoxFollowsTransform, PointTestSeesScaleAndRotation) {
  const PointCase& c = GetParam();
  auto* o = Box("O", {2, 1}, false, {1, 2});
  o->GetComponent<engine::BoxCollider2D>()->offset = {0, 1};
  o->SetLocalScale(c.scale);
  o->SetLocalRotation(c.rotation);
  EXPECT_EQ(o->GetComponent<engine::BoxCollider2D>()->OverlapPoint(c.point), c.inside);
  EXPECT_EQ(physics->OverlapPoint(c.point).size(), c.inside ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxFollowsTransform,
    ::testing::Values(PointCase{"Plain", {1, 1}, 0, {2.4f, 2.9f}, true},
                      PointCase{"PlainOutside", {1, 1}, 0, {2.6f, 2}, false},
                      PointCase{"ScaledWide", {2, 1}, 0, {2.9f, 2}, true},
                      PointCase{"ScaledOffsetMoves", {1, 2}, 0, {2, 4.9f}, true},
                      PointCase{"MirroredOffset", {1, -1}, 0, {2, 0}, true},
                      PointCase{"TurnedLeft", {1, 1}, 90, {0.2f, 1.2f}, true},
                      PointCase{"TurnedLeftOldSpot", {1, 1}, 90, {2, 2}, false},
                      PointCase{"ScaledToNothing", {0, 0}, 0, {2, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ChildColliderFollowsItsParentAndTriggersOnAScaleChange) {
  auto* parent = world.CreateObject("Parent");
  auto* t = Box("T", {0, 0}, true);
  t->SetParent(parent);
  auto* p = Box("P", {1.5f, 0}, false, {0.2f, 0.2f});
  Steps(2);
  EXPECT_EQ(LogOf(p).enters, 0);
  parent->SetLocalScale({3, 3});  // the child's box now reaches x = 1.5
  Steps(1);
  EXPECT_EQ(LogOf(p).lines, std::vector<std::string>{"enter T"});
  parent->SetLocalRotation(90);  // turned, it spans y -1.5..1.5 at x -1.5..1.5 still
  parent->SetPosition({0, 5});
  Steps(1);
  EXPECT_EQ(LogOf(p).lines, (std::vector<std::string>{"enter T", "exit T"}));
  EXPECT_TRUE(t->GetComponent<engine::BoxCollider2D>()->OverlapPoint({1.4f, 6.4f}));
}

TEST_F(PhysicsTest, ConcavePolygonAndCircleShapes) {
  auto* o = world.CreateObject("L");
  auto* poly = o->AddComponent<engine::PolygonCollider2D>();
  // An L: the notch at x 1..2, y 1..2 is outside.
  poly->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
  EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
  EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));
  std::reverse(poly->points.begin(), poly->points.end());  // winding does not matter
  EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));

  auto* c = world.CreateObject("C");
  c->SetPosition({5, 0});
  c->SetLocalScale({1, 3});
  auto* circle = c->AddComponent<engine::CircleCollider2D>();
  circle->radius = 0.5f;
  EXPECT_TRUE(circle->OverlapPoint({6.4f, 0}));  // the radius takes the larger scale
  EXPECT_FALSE(circle->OverlapPoint({6.6f, 0}));
  auto* t = Box("T", {6.3f, 0}, true, {0.1f, 0.1f});
  Steps(1);
  EXPECT_EQ(LogOf(t).lines, std::vector<std::string>{"enter C"});
}

// Front-most first: sorting layer, then order in layer, of the sprite on the
// collider's object or its nearest parent; ties to the collider made later,
// whichever slot it took.
struct FakeSprite : engine::Component {
  int layer = 0, order = 0;
};

TEST_F(PhysicsTest, PointTestListsFrontMostFirst) {
  engine::Registry::Register<FakeSprite>("PhysicsTestFakeSprite");
  engine::SetSpriteDrawOrderQuery([](const engine::GameObject& o) -> std::optional<engine::DrawOrder> {
    if (auto* s = o.GetComponent<FakeSprite>()) return engine::DrawOrder{s->layer, s->order};
    return std::nullopt;
  });
  auto sprite = [](engine::GameObject* o, int layer, int order) {
    auto* s = o->AddComponent<FakeSprite>();
    s->layer = layer;
    s->order = order;
  };
  auto* highOrder = Box("HighOrder", {0, 0}, false);
  sprite(highOrder, 1, 9);
  auto* highLayer = Box("HighLayer", {0, 0}, true);
  sprite(highLayer, 2, 0);
  auto* parentSprite = world.CreateObject("Parent");
  sprite(parentSprite, 1, 5);
  auto* child = Box("ChildOfParent", {0, 0}, false);
  child->SetParent(parentSprite);
  auto* filler = Box("Filler", {5, 5}, false);
  auto* earlyBare = Box("EarlyBare", {0, 0}, false);
  // Made later in a slot freed before it (a lower id): it is still the later one.
  world.Destroy(filler);
  Steps(1);
  auto* lateBare = Box("LateBare", {0, 0}, false);
  ASSERT_LT(lateBare->Id(), earlyBare->Id()) << "the freed slot was not reused";
  std::vector<std::string> names;
  for (auto* c : physics->OverlapPoint({0, 0})) names.push_back(c->Object().Name());
  engine::SetSpriteDrawOrderQuery(nullptr);
  EXPECT_EQ(names, (std::vector<std::string>{"HighLayer", "HighOrder", "ChildOfParent", "LateBare", "EarlyBare"}));
  (void)earlyBare;
  (void)lateBare;
}

TEST_F(PhysicsTest, RigidBodyFallsAndGravityScaleZeroStopsTheFall) {
  auto* o = world.CreateObject("Leaf");
  o->SetPosition({0, 10});
  o->AddComponent<engine::BoxCollider2D>();
  auto* rb = o->AddComponent<engine::Rigidbody2D>();
  Steps(50);  // 1 s: y = 10 - g/2, to within Box2D's integration
  EXPECT_NEAR(o->Position().y, 10 - 9.81f / 2, 0.15f);
  EXPECT_NEAR(rb->Velocity().y, -9.81f, 0.05f);

  rb->gravityScale = 0;
  rb->SetVelocity({0, 0});
  float y = o->Position().y;
  Steps(50);
  EXPECT_FLOAT_EQ(o->Position().y, y);

  rb->gravityScale = 0.1f;  // drifts down slowly
  Steps(50);
  EXPECT_NEAR(o->Position().y, y - 0.981f / 2, 0.05f);
}

TEST_F(PhysicsTest, DynamicBodyLandsOnAColliderWithoutRigidBodyAndFollowsTeleports) {
  auto* floor = Box("Floor", {0, -1}, false, {10, 1});
  auto* ball = world.CreateObject("Ball");
  ball->SetPosition({0, 2});
  ball->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
  ball->AddComponent<engine::Rigidbody2D>();
  Steps(150);
  EXPECT_NEAR(ball->Position().y, 0, 0.05f);  // resting on the floor's top at y = -0.5
  ball->SetPosition({20, 2});                  // moved by code: the body goes with it
  Steps(1);
  EXPECT_NEAR(ball->Position().x, 20, 1e-4f);
  EXPECT_LT(ball->Position().y, 2.f);
  (void)floor;
}

TEST_F(PhysicsTest, SimulatedOffHoldsTheBodyAndHidesItsColliders) {
  auto* o = Box("O", {0, 0}, false);
  auto* rb = o->AddComponent<engine::Rigidbody2D>();
  rb->simulated = false;
  auto* t = Box("T", {0.2f, 0}, true);
  Steps(20);
  EXPECT_EQ(o->Position(), (Vec2{0, 0}));
  EXPECT_EQ(LogOf(t).enters, 0);
  EXPECT_EQ(physics->OverlapPoint({-0.4f, 0}).size(), 0u);
  rb->simulated = true;
  rb->gravityScale = 0;
  Steps(1);
  EXPECT_EQ(LogOf(t).enters, 1);
}

}  // namespace
}  // namespace physicstest
