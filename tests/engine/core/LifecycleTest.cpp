// The lifecycle contract: order of hooks, objects made or destroyed mid-pass,
// switching off, double destroy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace {
// Recorder components write their hooks, prefixed with a label, into one global journal, and the
// tests compare it whole, so a missing, extra or misplaced call fails. Make sets the label and
// adds the component, and World::Frame then drives starts, updates and the removal of destroyed
// objects. Other tests leave the journal aside and check transforms, fixed steps, the per-type
// component lists and lookup by type.
std::vector<std::string> journal;
// Read by the initialiser of Recorder::label when a component is constructed. It keeps its last
// value, so a Recorder added without Make takes the previous label unless this is set first.
std::string nextLabel = "r";

struct Recorder : engine::Component {
  std::string label = nextLabel;
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onStart;
  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override {
    journal.push_back(label + ".Start");
    // Calling an empty std::function throws, hence the test. The journal line is written first, so
    // whatever the callback sets off appears after it.
    if (onStart) onStart(*this);
  }
  void Update() override {
    journal.push_back(label + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// The label is set before the component wakes, which happens inside AddComponent.
Recorder* Make(engine::World& w, const std::string& label, engine::GameObject* parent = nullptr) {
  nextLabel = label;
  return w.CreateObject(label, parent)->AddComponent<Recorder>();
}

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Registry::Register<Recorder>("Recorder");
    // The journal is global while the world is new for each test, so lines of an earlier test
    // would otherwise come first.
    journal.clear();
  }
  engine::World world;
};

TEST_F(Lifecycle, HooksRunInContractOrder) {
  Recorder* a = Make(world, "a");
  // No frame has run yet: Awake and OnEnable come from adding the component, while Start waits for
  // the first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  world.Frame(0.016f);
  world.Frame(0.016f);
  world.Destroy(&a->Object());
  world.Frame(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update",
                                               "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateWaitsForTheNextPass) {
  Recorder* a = Make(world, "a");
  a->onUpdate = [&](Recorder& self) {
    // The count is 1 inside the first frame, so the second frame does not make another b.
    if (world.Time().frameCount == 1) Make(world, "b");
    (void)self;
  };
  world.Frame(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake",
                                               "b.OnEnable"}));
  journal.clear();
  world.Frame(0.016f);
  // b.Start comes before a.Update because pending starts run ahead of the updates, not just before
  // each component's own.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Start", "a.Update", "b.Update"}));
}

TEST_F(Lifecycle, DestroyedDuringPassIsSkippedAtOnceAndGoesAtFrameEnd) {
  Make(world, "a");
  Recorder* b = Make(world, "b");
  Recorder* a = world.FindByName("a")->GetComponent<Recorder>();
  world.Frame(0.016f);
  journal.clear();
  a->onUpdate = [&](Recorder&) {
    world.Destroy(&b->Object());
    world.Destroy(&b->Object());  // twice is harmless
    EXPECT_EQ(world.FindByName("b"), nullptr);
  };
  world.Frame(0.016f);
  // b was alive when the pass began, yet gets no Update. Its closing hooks come after the pass,
  // and once only despite two Destroy calls.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(Lifecycle, SwitchingOffAParentDisablesChildrenAndWakesLateOnes) {
  Recorder* parent = Make(world, "p");
  engine::GameObject* child = world.CreateObject("c", &parent->Object());
  // Switched off before the component is added, so that Awake is held back until the object is
  // first active.
  child->SetActive(false);
  nextLabel = "c";
  auto* c = child->AddComponent<Recorder>();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));  // an inactive object does not wake
  child->SetActive(true);
  parent->Object().SetActive(false);
  parent->Object().SetActive(true);
  // Awake runs once, at the first activation. Switching the parent off and on reaches the parent's
  // hooks before the child's and repeats only OnDisable and OnEnable.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.OnDisable",
                                               "c.OnDisable", "p.OnEnable", "c.OnEnable"}));
  journal.clear();
  c->SetEnabled(false);
  world.Frame(0.016f);
  // No frame ran before c was disabled, so its Start was still pending and stays out along with
  // its Update.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "p.Start", "p.Update"}));
}

TEST_F(Lifecycle, PersistentObjectsSurviveUnload) {
  Recorder* keep = Make(world, "keep");
  Make(world, "scene");
  world.DontDestroyOnLoad(&keep->Object());
  // No frame follows: the lookups below already see the result of the unload.
  world.UnloadSceneObjects();
  EXPECT_NE(world.FindByName("keep"), nullptr);
  EXPECT_EQ(world.FindByName("scene"), nullptr);
}

TEST_F(Lifecycle, TransformsComposeThroughParents) {
  engine::GameObject* p = world.CreateObject("p");
  p->SetLocalPosition({1, 1});
  p->SetLocalScale({2, 2});
  p->SetLocalRotation(90);
  engine::GameObject* c = world.CreateObject("c", p);
  c->SetLocalPosition({1, 0});
  // The parent scales (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and adds its own (1, 1),
  // which gives (1, 3).
  EXPECT_NEAR(c->Position().x, 1.f, 1e-5);
  EXPECT_NEAR(c->Position().y, 3.f, 1e-5);
  c->SetPosition({5, 5});
  EXPECT_NEAR(c->Position().x, 5.f, 1e-5);
  EXPECT_NEAR(c->Position().y, 5.f, 1e-5);
  // Without a parent, local and world values are the same, so the local position becomes (5, 5)
  // and the parent's scale of 2 moves into the child's own scale.
  c->SetParent(nullptr);  // keeps the world position
  EXPECT_NEAR(c->LocalPosition().x, 5.f, 1e-5);
  EXPECT_NEAR(c->LocalScale().x, 2.f, 1e-5);
}

struct Stepper : engine::Component {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};
struct StepperChild : Stepper {};  // inherits its FixedUpdate

TEST_F(Lifecycle, FixedStepsReachEveryTypeWithAFixedUpdateAndStartsRunOnce) {
  engine::Registry::Register<Stepper>("Stepper");
  engine::Registry::Register<StepperChild>("StepperChild");
  // The flag is kept per registered type. Recorder overrides no FixedUpdate, so it must be false
  // here.
  EXPECT_FALSE(engine::Registry::Of<Recorder>()->hasFixedUpdate);
  auto* own = world.CreateObject("own")->AddComponent<Stepper>();
  auto* inherited = world.CreateObject("inherited")->AddComponent<StepperChild>();
  auto* off = world.CreateObject("off")->AddComponent<Stepper>();
  off->SetEnabled(false);
  Recorder* r = Make(world, "r");
  // Each frame of 0.02 brings one fixed step. Three frames less the first, whose step precedes the
  // starts, leave 2.
  for (int i = 0; i < 3; ++i) world.Frame(0.02f);
  // Fixed steps come before starts in a frame: the first frame's step is not theirs.
  EXPECT_EQ(own->steps, 2);
  EXPECT_EQ(inherited->steps, 2);
  EXPECT_EQ(off->steps, 0);
  // A component switched on later starts then, once; one destroyed before it started never does.
  off->SetEnabled(true);
  Recorder* late = Make(world, "late");
  // This destroys the component, not its object. Its Awake and OnEnable lines are cleared below,
  // so the next frame would show a late.Start if there were one.
  world.Destroy(late);
  journal.clear();
  world.Frame(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Update", "late.OnDisable", "late.OnDestroy"}));
  world.Frame(0.02f);
  // The first of the two frames only starts it, so just the second one's step counts.
  EXPECT_EQ(off->steps, 1);
  (void)r;
}

TEST_F(Lifecycle, TypeListsFollowComponentsInAndOut) {
  Recorder* early = Make(world, "early");  // before anyone asked for the list
  EXPECT_EQ(world.ComponentsOfType<Recorder>(), (std::vector<Recorder*>{early}));
  engine::GameObject* dormant = world.CreateDormant("dormant", nullptr);
  auto* sleeping = dormant->AddComponent<Recorder>();
  Recorder* second = Make(world, "second");
  second->Object().SetActive(false);  // switched off: still listed, callers check
  EXPECT_EQ(world.ComponentsOfType<Recorder>(), (std::vector<Recorder*>{early, second}));
  world.Awaken(dormant);
  // The list follows the order of waking, not of creation: sleeping was added before second but
  // comes after it.
  EXPECT_EQ(world.ComponentsOfType<Recorder>(), (std::vector<Recorder*>{early, second, sleeping}));
  world.Destroy(early);
  world.Destroy(&second->Object());
  // One was destroyed as a component, the other through its object, and both stay listed alike.
  ASSERT_EQ(world.ComponentsOfType<Recorder>().size(), 3u) << "destroyed ones stay, flagged, until the frame ends";
  EXPECT_TRUE(world.ComponentsOfType<Recorder>()[0]->IsDestroyed());
  world.Frame(0.016f);
  EXPECT_EQ(world.ComponentsOfType<Recorder>(), (std::vector<Recorder*>{sleeping}));
  auto* copy = world.Instantiate(*dormant);
  EXPECT_EQ(world.ComponentsOfType<Recorder>(),
            (std::vector<Recorder*>{sleeping, copy->GetComponent<Recorder>()}));
}

TEST_F(Lifecycle, GetComponentFindsDerivedTypesAndOnlyThemEveryTime) {
  engine::Registry::Register<Stepper>("Stepper");
  engine::Registry::Register<StepperChild>("StepperChild");
  engine::GameObject* o = world.CreateObject("o");
  auto* recorder = o->AddComponent<Recorder>();
  // The object holds no exact Stepper, so a lookup for one has to match by inheritance and still
  // pass over the Recorder.
  auto* child = o->AddComponent<StepperChild>();
  for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from what the first learnt
    EXPECT_EQ(o->GetComponent<Stepper>(), child) << pass;
    EXPECT_EQ(o->GetComponent<StepperChild>(), child) << pass;
    EXPECT_EQ(o->GetComponent<Recorder>(), recorder) << pass;
    EXPECT_EQ(o->GetComponents<engine::Component>().size(), 2u) << pass;
    EXPECT_EQ(engine::Ref<Stepper>(child).Get(), child) << pass;
    EXPECT_EQ(engine::Ref<Recorder>().Get(), nullptr) << pass;
  }
  EXPECT_EQ(engine::As<Recorder>(child), nullptr);
}

}  // namespace
