// Trigger contacts: enter, stay once per step, exit; whatever the bodies, after
// long rest, and when a participant is switched off or destroyed.
#include "PhysicsFixture.h"

#include "engine/physics/Rigidbody2D.h"

namespace physicstest {
namespace {

using engine::RigidbodyType2D;
using engine::Vec2;

// None adds no Rigidbody2D at all, which is a different case from Static, where the component
// exists and its type is static.
enum class BodyKind { None, Dynamic, Kinematic, Static };

// Gravity is switched off so that a Dynamic body stays where the test puts it; otherwise it would
// fall out of the overlap during the long rest.
void GiveBody(engine::GameObject* o, BodyKind kind) {
  if (kind == BodyKind::None) return;
  auto* rb = o->AddComponent<engine::Rigidbody2D>();
  rb->gravityScale = 0;
  rb->bodyType = kind == BodyKind::Dynamic ? RigidbodyType2D::Dynamic
                 : kind == BodyKind::Kinematic ? RigidbodyType2D::Kinematic
                                               : RigidbodyType2D::Static;
}

struct BodyCase {
  const char* name;
  // The first kind goes to T, the box that is moved, and the second to P, which stays at the
  // origin.
  BodyKind trigger, other;
  bool otherIsTrigger;
};
// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class TriggerBodies : public PhysicsTest, public ::testing::WithParamInterface<BodyCase> {};

// The trigger is moved by its transform only, then rests far longer than Box2D
// takes to put a body to sleep: every step still reports stay.
TEST_P(TriggerBodies, EnterStayEveryStepThroughLongRestThenExit) {
  const BodyCase& c = GetParam();
  // T spans x -4.5..-3.5 and P spans -0.5..0.5, so the first five steps must report nothing.
  auto* t = Box("T", {-4, 0}, true);
  auto* p = Box("P", {0, 0}, c.otherIsTrigger);
  GiveBody(t, c.trigger);
  GiveBody(p, c.other);
  Steps(5);
  EXPECT_EQ(LogOf(t).enters + LogOf(p).enters, 0);

  // T now spans x -0.1..0.9 and y -0.3..0.7, which overlaps P. Only the transform is set, so the
  // step has to carry the move over to the physics side before it looks for contacts.
  t->SetPosition({0.4f, 0.2f});
  Steps(1);
  EXPECT_EQ(LogOf(t).lines, std::vector<std::string>{"enter P"});
  EXPECT_EQ(LogOf(p).lines, std::vector<std::string>{"enter T"});

  Steps(150);  // 3 s at rest
  // The step that reported enter adds no stay: 151 steps have run since the move and exactly 150
  // stays are counted, one for each step after the enter.
  EXPECT_EQ(LogOf(t).stays, 150);
  EXPECT_EQ(LogOf(p).stays, 150);
  // Compared exactly, because neither the contact with P nor gravity may nudge a resting trigger.
  EXPECT_EQ(t->Position(), (Vec2{0.4f, 0.2f}));

  // At x 3.5..4.5 T is clear of P again. The second step would expose an exit that is reported
  // twice, and the unchanged stay count below shows that the step with the exit adds no stay.
  t->SetPosition({4, 0});
  Steps(2);
  EXPECT_EQ(LogOf(t).lines, (std::vector<std::string>{"enter P", "exit P"}));
  EXPECT_EQ(LogOf(p).lines, (std::vector<std::string>{"enter T", "exit T"}));
  EXPECT_EQ(LogOf(t).stays, 150);
}

// The rows without a Dynamic body matter most: Box2D by itself makes contacts only when at least
// one of the two bodies is dynamic, yet triggers here must report for any pairing.
INSTANTIATE_TEST_SUITE_P(
    AnyBodies, TriggerBodies,
    ::testing::Values(BodyCase{"NoBodies", BodyKind::None, BodyKind::None, false},
                      BodyCase{"BothTriggers", BodyKind::None, BodyKind::None, true},
                      BodyCase{"KinematicOnPlain", BodyKind::Kinematic, BodyKind::None, false},
                      BodyCase{"KinematicOnKinematic", BodyKind::Kinematic, BodyKind::Kinematic, false},
                      BodyCase{"StaticOnStatic", BodyKind::Static, BodyKind::Static, false},
                      BodyCase{"DynamicOnKinematic", BodyKind::Dynamic, BodyKind::Kinematic, false},
                      BodyCase{"PlainOnDynamic", BodyKind::None, BodyKind::Dynamic, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A and B overlap over x -0.3..0.5, but neither is a trigger. Self stands clear of both at x = 5,
// and its box and circle share a centre, so they overlap all the time and only the same-object
// rule keeps them silent.
TEST_F(PhysicsTest, PlainCollidersNeverPairAndOneObjectNeverPairsWithItself) {
  auto* a = Box("A", {0, 0}, false);
  auto* b = Box("B", {0.2f, 0}, false);
  auto* self = Box("Self", {5, 0}, true);
  self->AddComponent<engine::CircleCollider2D>();  // a second, solid collider on the trigger's object
  Steps(3);
  EXPECT_EQ(LogOf(a).enters + LogOf(b).enters + LogOf(self).enters, 0);
}

// Three of the ways reach the collider indirectly, through its object or the parent of its object,
// and must end a contact just as switching off the collider does.
enum class Way { DisableCollider, DeactivateObject, DeactivateParent, DestroyCollider, DestroyObject };

struct OffCase {
  const char* name;
  Way way;
  bool switchTrigger;  // switch off the trigger's side (else the plain side)
};
void PrintTo(const OffCase& c, std::ostream* os) { *os << c.name; }

class TriggerSwitchedOff : public PhysicsTest, public ::testing::WithParamInterface<OffCase> {};

// Each side gets its own holder so that deactivating a parent takes out one side only. T spans x
// -0.5..0.5 and P spans 0..1, so they touch from the first step.
TEST_P(TriggerSwitchedOff, EndsWithOneExitToTheSurvivor) {
  const OffCase& c = GetParam();
  auto* holderT = world.CreateObject("HolderT");
  auto* holderP = world.CreateObject("HolderP");
  auto* t = Box("T", {0, 0}, true);
  auto* p = Box("P", {0.5f, 0}, false);
  t->SetParent(holderT);
  p->SetParent(holderP);
  Steps(3);
  ASSERT_EQ(LogOf(t).enters, 1);

  engine::GameObject* gone = c.switchTrigger ? t : p;
  engine::GameObject* survivor = c.switchTrigger ? p : t;
  // Holding this reference across the steps is fine because no case destroys the survivor or its
  // log.
  TriggerLog& survivorLog = LogOf(survivor);
  // Taken before the switch, so that the comparison below catches any stay sent after the pair has
  // ended.
  int staysBefore = survivorLog.stays;
  switch (c.way) {
    case Way::DisableCollider: gone->GetComponent<engine::BoxCollider2D>()->SetEnabled(false); break;
    case Way::DeactivateObject: gone->SetActive(false); break;
    case Way::DeactivateParent: gone->Parent()->SetActive(false); break;
    case Way::DestroyCollider: world.Destroy(gone->GetComponent<engine::BoxCollider2D>()); break;
    case Way::DestroyObject: world.Destroy(gone); break;
  }
  // The name is copied before the frames run; `gone` may have been destroyed above and is not
  // touched after this line.
  std::string goneName = gone->Name();
  Steps(5);
  // Five steps pass first, so an exit repeated on later steps would push the count above 1.
  EXPECT_EQ(survivorLog.exits, 1);
  EXPECT_EQ(survivorLog.lines.back(), "exit " + goneName);
  EXPECT_EQ(survivorLog.stays, staysBefore);
  // Both boxes covered this point, so a count of 1 means the point test has dropped the
  // switched-off collider and still finds the survivor.
  EXPECT_TRUE(physics->OverlapPoint({0.25f, 0}).size() == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerSwitchedOff,
    ::testing::Values(OffCase{"DisableTriggerCollider", Way::DisableCollider, true},
                      OffCase{"DisablePlainCollider", Way::DisableCollider, false},
                      OffCase{"DeactivateTriggerObject", Way::DeactivateObject, true},
                      OffCase{"DeactivatePlainParent", Way::DeactivateParent, false},
                      OffCase{"DestroyTriggerCollider", Way::DestroyCollider, true},
                      OffCase{"DestroyTriggerObject", Way::DestroyObject, true},
                      OffCase{"DestroyPlainObject", Way::DestroyObject, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The switched side needs its exit too: without it, T's log would go from one enter to the next
// with no end between them.
TEST_F(PhysicsTest, SwitchedBackOnEntersAgainAndTheSwitchedSideHearsItsExit) {
  auto* t = Box("T", {0, 0}, true);
  auto* p = Box("P", {0.5f, 0}, false);
  Steps(2);
  auto* box = t->GetComponent<engine::BoxCollider2D>();
  box->SetEnabled(false);
  EXPECT_EQ(LogOf(t).lines, (std::vector<std::string>{"enter P", "exit P"}));  // at once, no step needed
  EXPECT_EQ(LogOf(p).lines, (std::vector<std::string>{"enter T", "exit T"}));
  box->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(LogOf(p).lines.back(), "enter T");
  // The boxes never moved. The first enter came from the original overlap and the second from
  // enabling the box again, which counts as a new contact.
  EXPECT_EQ(LogOf(p).enters, 2);
}

// A handler that switches the other collider off mid-dispatch: the pair ends
// cleanly, and no side hears an exit for an enter it never got.
struct SwitchOtherOff : engine::Component {
  // Runs inside the enter dispatch. Disabling a collider sends its exits at once, so the pair ends
  // before the other side has been told that it began.
  void OnTriggerEnter2D(engine::Collider2D& other) override { other.SetEnabled(false); }
};

TEST_F(PhysicsTest, HandlerSwitchingTheOtherOffEndsThePairCleanly) {
  engine::Registry::Register<SwitchOtherOff>("PhysicsTestSwitchOtherOff");
  auto* a = Box("A", {0, 0}, true);
  auto* b = Box("B", {0.5f, 0}, false);
  // The expected logs depend on A being told first, which goes by the lower id. If B heard its
  // enter first, its log would not be empty, so this premise is checked before the steps.
  ASSERT_LT(a->Id(), b->Id());
  a->AddComponent<SwitchOtherOff>();
  Steps(3);
  // A was told of the enter and therefore gets the matching exit, during the same dispatch. B
  // missed its enter, so it must not hear an exit either.
  EXPECT_EQ(LogOf(a).lines, (std::vector<std::string>{"enter B", "exit B"}));
  EXPECT_TRUE(LogOf(b).lines.empty());
  // The later steps must not revive the pair, as B's collider stays off.
  EXPECT_EQ(LogOf(a).stays, 0);
}

TEST_F(PhysicsTest, NothingStepsAtTimeScaleZero) {
  auto* t = Box("T", {-4, 0}, true);
  auto* p = Box("P", {0, 3}, false);
  // This body keeps its default gravity, so it would drop from y = 3 as soon as a single step ran.
  auto* rb = p->AddComponent<engine::Rigidbody2D>();
  world.Time().timeScale = 0;
  // T is moved while time stands still. The point test below must find it at the origin although
  // no step has run since the move; P spans y 2.5..3.5 and cannot be the one found.
  t->SetPosition({0, 0});
  // About one second of real frame time goes in; scaled by zero, it must never add up to a fixed
  // step.
  for (int i = 0; i < 60; ++i) world.Frame(1.f / 60);
  EXPECT_EQ(LogOf(t).enters, 0);
  EXPECT_EQ(p->Position(), (Vec2{0, 3}));
  EXPECT_EQ(rb->Velocity(), (Vec2{0, 0}));
  // Point tests still answer while paused.
  EXPECT_EQ(physics->OverlapPoint({0, 0}).size(), 1u);

  world.Time().timeScale = 1;
  Steps(1);
  EXPECT_LT(p->Position().y, 3.f);
}

}  // namespace
}  // namespace physicstest
