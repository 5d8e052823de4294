// Scene and template files: building, references, templates with overrides,
// the scene manager's staying put on bad input, and the checker.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Registry.h"
#include "engine/scene/Checker.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

namespace fs = std::filesystem;

namespace {

// Checks how scene and template text becomes objects, and how faults in it are told. Door and
// Latch are components whose reflected fields cover numbers, an enumeration, references, event
// lists and method names. SceneFiles writes JSON into a temporary asset root and loads it through
// the scene manager into its own world, or hands it to the checker, which returns faults as text.
// LoadSceneNow switches at once, while LoadScene waits for the end of a frame, so tests that use
// it run world.Frame before looking at the result.
enum class Mood { Happy, Sad };

struct Door : engine::Component {
  int count = 0;
  float width = 1;
  Mood mood = Mood::Happy;
  engine::ObjectRef target;
  engine::Ref<Door> other;
  engine::EventList onOpen;
  std::string handler;
  engine::ObjectRef receiver;
  engine::TemplateRef spawn;
  // Not reflected, so scene files cannot set it. It only counts calls to Open and OpenBy for the
  // tests to read.
  int opened = 0;
  void Open() { ++opened; }
  void OpenBy(int n) { opened += n; }
  static void Reflect(engine::TypeBuilder<Door>& t) {
    t.Field("count", &Door::count);
    t.Field("width", &Door::width);
    t.Field("mood", &Door::mood);
    t.Field("target", &Door::target);
    t.Field("other", &Door::other);
    t.Field("onOpen", &Door::onOpen);
    t.Field("receiver", &Door::receiver);
    // The last argument names the field holding the object whose components must offer the method.
    // That lets the checker test the text in handler against receiver.
    t.MethodNameField("handler", &Door::handler, "receiver");
    t.Field("spawn", &Door::spawn);
    t.Method("Open", &Door::Open);
    t.Method("OpenBy", &Door::OpenBy);
  }
};

// A component that cannot work without its `door`; `spare` it can.
struct Latch : engine::Component {
  engine::ObjectRef door;
  // For a list, Required asks more than being present: one entry that resolves to nothing also
  // counts as not set.
  std::vector<engine::Ref<Door>> doors;
  engine::ObjectRef spare;
  static void Reflect(engine::TypeBuilder<Latch>& t) {
    t.Field("door", &Latch::door).Required();
    t.Field("doors", &Latch::doors).Required();
    t.Field("spare", &Latch::spare);
  }
};

class SceneFiles : public ::testing::Test {
 protected:
  // Registration comes first because files name components and enumeration values by text. The
  // process id in the folder name keeps test processes running side by side apart.
  void SetUp() override {
    engine::Registry::Register<Door>("Door");
    engine::Registry::Register<Latch>("Latch");
    engine::RegisterEnum<Mood>({{"Happy", Mood::Happy}, {"Sad", Mood::Sad}});
    root = fs::temp_directory_path() / ("tinyday-scene-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "templates");
    engine::Paths::SetAssetRoots({root});
    // Tests write templates into a folder that is made afresh each time, so a template remembered
    // from an earlier one must not stand in for the new file.
    engine::ClearTemplateCache();
    engine::InstallSceneManager(world);
    // Knob's target is a path inside the template itself, which lets tests see whether each copy
    // points at its own Grip.
    Write("templates/Knob.json", R"({"name": "Knob", "components": [{"type": "Door", "count": 1, "target": "Grip"}],
                                     "children": [{"name": "Grip"}]})");
  }
  void TearDown() override { fs::remove_all(root); }
  // The temporary stream is closed at the end of the statement, so the file is complete on disk
  // before a loader opens it. The subfolder must already exist.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }

  fs::path root;
  engine::World world;
};

TEST_F(SceneFiles, BuildsObjectsFieldsReferencesAndTemplateInstances) {
  // A refers to B and C, which come later in the file, so references can be resolved only once the
  // objects exist. "B/C" is a path to a child and "B:Door" picks a component. In "set", ":Door"
  // with no path before the colon means the Door on the template's own root.
  Write("scenes/Hall.json", R"({
    "sortingLayers": ["BG", "Default"],
    "objects": [
      {"name": "A", "position": [1, 2], "tag": "Door", "components": [
        {"type": "Door", "count": 3, "width": 0.5, "mood": "Sad", "target": "B/C", "other": "B:Door",
         "onOpen": [{"target": "B:Door", "method": "OpenBy", "arg": 2}], "receiver": "B", "handler": "Open"}]},
      {"name": "B", "active": false, "components": [{"type": "Door"}], "children": [{"name": "C"}]},
      {"template": "Knob", "name": "Knob2", "position": [3, 0], "set": {":Door": {"count": 9}}}
    ]})");
  ASSERT_TRUE(engine::SceneManager::Get()->LoadSceneNow("Hall"));
  EXPECT_EQ(engine::SceneManager::Get()->SortingLayers(), (std::vector<std::string>{"BG", "Default"}));
  engine::GameObject* a = world.FindByName("A");
  ASSERT_NE(a, nullptr);
  auto* door = a->GetComponent<Door>();
  EXPECT_EQ(door->count, 3);
  EXPECT_EQ(door->mood, Mood::Sad);
  EXPECT_EQ(a->Tag(), "Door");
  EXPECT_EQ(door->target->Name(), "C");
  ASSERT_TRUE(door->other);
  // The event's argument 2 reaches OpenBy on B's Door, although B is inactive.
  door->onOpen.Invoke();
  EXPECT_EQ(door->other->opened, 2);
  EXPECT_EQ(world.FindByName("B"), nullptr);  // inactive objects are not found by name

  engine::GameObject* knob = world.FindByName("Knob2");
  ASSERT_NE(knob, nullptr);
  // The scene's "set" value 9 wins over the 1 written in the template.
  EXPECT_EQ(knob->GetComponent<Door>()->count, 9);
  EXPECT_EQ(knob->GetComponent<Door>()->target.Get(), knob->FindChild("Grip"));  // template paths are its own
  EXPECT_EQ(knob->LocalPosition(), (engine::Vec2{3, 0}));

  // An instance made from code resolves its paths the same way: to its own Grip, not to the one
  // under Knob2.
  engine::GameObject* live = engine::Instantiate("Knob");
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->GetComponent<Door>()->target.Get(), live->FindChild("Grip"));
}

TEST_F(SceneFiles, BadInputIsAnErrorLineAndTheCurrentSceneStays) {
  Write("scenes/Good.json", R"({"objects": [{"name": "Here"}]})");
  // The closing "]}" is absent, so this fails as JSON before anyone looks at the wrongly typed
  // "many".
  Write("scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Door", "count": "many"}]})");
  Write("scenes/Dangling.json", R"({"objects": [{"name": "X", "components": [{"type": "Door", "target": "Nope"}]}]})");
  // Holds two faults, and the cases below look for one each. Both must be reported, so loading may
  // not stop at the first.
  Write("scenes/Typo.json", R"({"objects": [{"name": "X", "components": [{"type": "Dor"}, {"type": "Door", "cont": 1}]}]})");
  auto* sm = engine::SceneManager::Get();
  ASSERT_TRUE(sm->LoadSceneNow("Good"));
  struct Case {
    const char* scene;
    const char* fragment;
  } cases[] = {
      {"Missing", "scene \"Missing\" not found"},
      {"Broken", "not valid JSON"},
      {"Dangling", "reference \"Nope\" names nothing"},
      {"Typo", "unknown component type \"Dor\""},
      {"Typo", "unknown field \"cont\" on Door"},
      {"../etc/passwd", "not found"},
  };
  // Good stays loaded throughout, so each bad scene is tried against the same starting state. The
  // capture is new for every case, which keeps one case's error lines from satisfying the next.
  for (const Case& c : cases) {
    engine::LogCapture log;
    // LoadScene only asks for the change. The frame after it carries it out, and the capture spans
    // both steps.
    sm->LoadScene(c.scene);
    world.Frame(0.02f);
    EXPECT_TRUE(log.Contains(c.fragment)) << c.scene << " should say: " << c.fragment;
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_EQ(sm->ActiveSceneName(), "Good");
    EXPECT_NE(world.FindByName("Here"), nullptr);
    EXPECT_EQ(world.FindByName("X"), nullptr);  // nothing of the bad file is left behind
  }
}

TEST_F(SceneFiles, CheckerNamesFilePathAndFaultOfMisspeltCalls) {
  auto faults = engine::CheckSceneText(R"({"objects": [
      {"name": "A", "components": [{"type": "Door", "receiver": "B", "handler": "Opne",
                                    "onOpen": [{"target": "B", "method": "Close"}]}]},
      {"name": "B", "components": [{"type": "Door"}]}]})",
                                       "scenes/Test.json");
  // The exact count also shows that the well-formed parts raise no faults of their own.
  ASSERT_EQ(faults.size(), 2u);
  auto said = [&](const std::string& fragment) {
    for (auto& f : faults)
      if (f.find(fragment) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(said("scenes/Test.json: A: Door.handler: no component of \"B\" has a method \"Opne\""));
  EXPECT_TRUE(said("scenes/Test.json: A: Door.onOpen: no method \"Close\" on \"B\""));

  // The target may name an object, as above, or one component of it, as "A:Door" does here. A
  // correct file gives an empty list.
  EXPECT_TRUE(engine::CheckSceneText(R"({"objects": [{"name": "A", "components": [
      {"type": "Door", "receiver": "A", "handler": "Open", "onOpen": [{"target": "A:Door", "method": "Open"}]}]}]})",
                                     "ok.json")
                  .empty());
}

TEST_F(SceneFiles, CheckerFaultsARequiredReferenceLeftUnsetInAScene) {
  // A lacks door, which is one fault. B's doors has a good entry and one naming nothing, which
  // gives two: the reference that cannot be resolved and the required list left incomplete.
  auto faults = engine::CheckSceneText(R"({"objects": [
      {"name": "A", "components": [{"type": "Latch", "doors": ["B:Door"]}]},
      {"name": "B", "components": [{"type": "Door"}, {"type": "Latch", "door": "A", "doors": ["B:Door", "Nobody"]}]}]})",
                                       "scenes/Test.json");
  auto said = [&](const std::string& fragment) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(fragment) != std::string::npos; });
  };
  EXPECT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
  EXPECT_TRUE(said("scenes/Test.json: A: Latch.door: required, not set"));
  EXPECT_TRUE(said("scenes/Test.json: B: Latch.doors: required, not set")) << "a list with an entry that names nothing";
  EXPECT_TRUE(said("Nobody")) << "and the loader names that entry";

  // Set, it is no fault; a template may leave it for the scene that places it.
  EXPECT_TRUE(engine::CheckSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Door"},
      {"type": "Latch", "door": "A", "doors": ["A:Door"]}]}]})", "ok.json").empty());
  // The same Latch without its fields would be a fault in a scene. Checked as a template it is
  // accepted, since the scene placing it can still fill them in.
  Write("templates/LooseLatch.json", R"({"name": "L", "components": [{"type": "Latch"}]})");
  EXPECT_TRUE(engine::CheckTemplate("LooseLatch").empty());
}

TEST_F(SceneFiles, TemplateCyclesFanOutAndDeepFilesStopWithTheirReason) {
  // Three self-references, so that expanding them even one level further would show up as more
  // than three faults below.
  Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}, {"template": "Loop"}, {"template": "Loop"}]})");
  Write("templates/Ping.json", R"({"name": "Ping", "children": [{"template": "Pong"}]})");
  Write("templates/Pong.json", R"({"name": "Pong", "children": [{"template": "Ping"}]})");
  // Ten of ten of ten of ten: no cycle, but ten thousand copies.
  Write("templates/Fan0.json", R"({"name": "Leaf"})");
  // Fan1 holds ten leaves and each level multiplies by ten, so Fan4 would come to 10000 leaves.
  // The limit of 1000 instances must end the expansion on the way.
  for (int level = 1; level <= 4; ++level) {
    std::string children;
    for (int i = 0; i < 10; ++i) children += std::string(i ? "," : "") + R"({"template": "Fan)" + std::to_string(level - 1) + "\"}";
    Write("templates/Fan" + std::to_string(level) + ".json", R"({"name": "Fan", "children": [)" + children + "]}");
  }
  Write("scenes/Good.json", R"({"objects": [{"name": "Here"}]})");
  // X stands before the faulty entry in these scenes. Were objects put into the world as they are
  // read, X would be left behind when the load fails.
  Write("scenes/Cycle.json", R"({"objects": [{"name": "X"}, {"template": "Ping"}]})");
  Write("scenes/Fan.json", R"({"objects": [{"name": "X"}, {"template": "Fan4"}]})");
  // The brackets are balanced, so depth alone is what is wrong here. A parser that recursed
  // through 100000 levels could run out of stack, which the limit of 128 prevents.
  Write("scenes/Deep.json", R"({"objects": [{"name": "X", "position": )" + std::string(100000, '[') +
                                std::string(100000, ']') + "}]}");
  Write("scenes/NumberName.json", R"({"objects": [{"name": "X"}, {"template": "Fan0", "name": 7}]})");
  struct Case {
    const char* scene;
    const char* fragment;
  } cases[] = {
      {"Cycle", "template cycle: Ping -> Pong -> Ping"},
      {"Fan", "more than 1000 template instances in one file"},
      {"Deep", "not valid JSON (nested deeper than 128 levels)"},
      {"NumberName", "\"name\" must be a text"},
  };
  auto* sm = engine::SceneManager::Get();
  ASSERT_TRUE(sm->LoadSceneNow("Good"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::LogCapture log;
    sm->LoadScene(c.scene);
    world.Frame(0.02f);
    EXPECT_TRUE(log.Contains(c.fragment)) << c.fragment;
    EXPECT_EQ(sm->ActiveSceneName(), "Good");
    EXPECT_EQ(world.FindByName("X"), nullptr);
    // The checker has to give the same reason as the loader did, so a fault found by checking
    // reads like the one met in play.
    auto faults = engine::CheckScene(c.scene);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](auto& f) { return f.find(c.fragment) != std::string::npos; }));
  }
  auto loop = engine::CheckTemplate("Loop");
  ASSERT_EQ(loop.size(), 3u) << "one fault per self-reference, no copies";
  EXPECT_NE(loop[0].find("template cycle: Loop -> Loop"), std::string::npos) << loop[0];
}

// A number the field cannot hold is a fault, never a wrapped or undefined cast.
TEST_F(SceneFiles, NumbersOutOfTheFieldsRangeAreFaults) {
  // int ends at 2147483647, so 3000000000 does not fit, and 2.5 is refused rather than rounded.
  // 4294967296 is 2 to the 32nd: cut to 32 bits it would become 0 and pass for Happy.
  struct Case {
    const char* component;
    const char* fault;
  } cases[] = {
      {R"("count": 3000000000)", "expected int within its range"},
      {R"("count": -3000000000)", "expected int within its range"},
      {R"("count": 1e20)", "expected int within its range"},
      {R"("count": 2.5)", "expected int within its range"},
      {R"("width": 1e300)", "expected float within its range"},
      {R"("mood": 4294967296)", "enumeration"},
      {R"("onOpen": [{"target": "A", "method": "OpenBy", "arg": 1e300}])", "number out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    auto faults = engine::CheckSceneText(
        std::string(R"({"objects": [{"name": "A", "components": [{"type": "Door", )") + c.component + "}]}]}", "n.json");
    // One fault exactly: the bad number is told once and brings no further errors with it.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  }
  Door& door = *world.CreateObject("D")->AddComponent<Door>();
  // A call made directly from code has no file to fault, so the float is converted instead: too
  // large or too small stops at the int limits, NaN becomes 0, and fractions are cut towards zero,
  // -7.9 to -7.
  for (auto [arg, expected] : {std::pair{1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NAN, 0}, {-7.9f, -7}}) {
    // OpenBy adds to the counter, so it starts from 0 each time. Otherwise the results would pile
    // up, and adding to INT_MAX would overflow.
    door.opened = 0;
    ASSERT_TRUE(engine::CallMethod(door, "OpenBy", arg));
    EXPECT_EQ(door.opened, expected) << arg;
  }
}

TEST_F(SceneFiles, SceneLoadReplacesTheSceneButKeepsPersistentObjects) {
  Write("scenes/One.json", R"({"objects": [{"name": "Keep", "persistent": true}, {"name": "Old"}]})");
  Write("scenes/Two.json", R"({"objects": [{"name": "New"}]})");
  auto* sm = engine::SceneManager::Get();
  ASSERT_TRUE(sm->LoadSceneNow("One"));
  // The change waits for the end of the frame, so code running in the current frame still finds
  // the old scene's objects.
  sm->LoadScene("Two");
  EXPECT_NE(world.FindByName("Old"), nullptr);  // waits for the end of the frame
  world.Frame(0.02f);
  EXPECT_EQ(world.FindByName("Old"), nullptr);
  EXPECT_NE(world.FindByName("New"), nullptr);
  // Keep comes from One.json and is not in Two.json, so finding it shows that the object outlived
  // its scene.
  EXPECT_NE(world.FindByName("Keep"), nullptr);
  EXPECT_EQ(sm->ActiveSceneName(), "Two");
}

}  // namespace
