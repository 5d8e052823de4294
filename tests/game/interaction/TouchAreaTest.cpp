// Touch areas: which colliders and buttons count as places a child presses,
// how the check measures them, and who gets a press where two overlap.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Checker.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/TouchAreas.h"
#include "tests/support/Builders.h"
#include "tests/support/TestGame.h"

namespace {

// Wraps one or more JSON objects in a whole scene, so a case writes just the part it is about. The
// checker is told the scene is called scenes/T.json, which is why the expected lines below begin
// with that path.
std::vector<std::string> Faults(const std::string& objects) {
  return engine::CheckSceneText(R"({"objects": [)" + objects + "]}", "scenes/T.json");
}

// Each case is checked as a scene of its own, so a line that shows up can come from nowhere but
// that case's object. Cases with an empty line guard the other side: places the check must leave
// alone, either because they are big enough or because nobody presses them.
TEST(TouchAreaCheck, FaultsEveryPlaceAChildPressesThatIsUnderOneUnitAndNothingElse) {
  testsupport::TestGame game;  // every type registered
  struct Case {
    // Printed through SCOPED_TRACE when a case fails; the checker never sees it.
    const char* what;
    // The text of a single scene object, children included, without the list around it.
    const char* object;
    const char* line;  // empty: not listed
  };
  // One short side is enough to fail: the brush is 1.4 tall but 0.3 wide. Circles count by
  // diameter times the scales above them: Cup is 0.3 x 2 x 2 = 1.2 and passes, Tray/Cup is 0.6 x 2
  // x 0.5 = 0.6. The puzzle piece stays 0.8, since its popup root's waiting scale of 0.1 is left
  // out. The shovel's boxes join to 1.1 x 1.8. On the plain canvas 60 pixels make 0.60 units,
  // while at a reference of 2000 x 1200 it takes 150 to make 0.75.
  const Case cases[] = {
      {"a thin draggable", R"({"name": "Brush", "components": [{"type": "BoxCollider2D", "size": [0.3, 1.4]},
          {"type": "DrapItem"}]})", R"(scenes/T.json: touch area under 1 unit across: "Brush" is 0.30 x 1.40 units)"},
      {"a draggable made big by its scale", R"({"name": "Cup", "scale": [2, 2], "components": [
          {"type": "CircleCollider2D", "radius": 0.3}, {"type": "DrapItem"}]})", ""},
      {"a small one inside a scaled-down group", R"({"name": "Tray", "scale": [0.5, 0.5], "children": [
          {"name": "Cup", "components": [{"type": "CircleCollider2D", "radius": 0.6}, {"type": "DrapItem"}]}]})",
       R"(scenes/T.json: touch area under 1 unit across: "Tray/Cup" is 0.60 x 0.60 units)"},
      {"a piece in a popup's panel, which waits shrunk", R"({"name": "Puzzle", "components": [
          {"type": "PopupGheptranh", "root": "Puzzle/Panel"}], "children": [
          {"name": "Panel", "scale": [0.1, 0.1], "children": [
            {"name": "Piece", "components": [{"type": "CircleCollider2D", "radius": 0.4}, {"type": "DrapItem"}]}]}]})",
       R"(scenes/T.json: touch area under 1 unit across: "Puzzle/Panel/Piece" is 0.80 x 0.80 units)"},
      {"two colliders make one area", R"({"name": "Shovel", "components": [
          {"type": "BoxCollider2D", "size": [0.2, 1.2], "offset": [0, 0.2]},
          {"type": "BoxCollider2D", "size": [1.1, 0.8], "offset": [0, -0.6]}, {"type": "DrapItem"}]})", ""},
      {"a press-effect sprite button", R"({"name": "Icon", "components": [{"type": "BoxCollider2D", "size": [0.8, 0.8]},
          {"type": "TweenPress"}]})", R"(scenes/T.json: touch area under 1 unit across: "Icon" is 0.80 x 0.80 units)"},
      {"a hinted hold with no handler of its own", R"({"name": "Bella", "components": [
          {"type": "BoxCollider2D", "size": [0.9, 2]}, {"type": "ActiveToPlay", "Help": "Bella/Hand"}],
          "children": [{"name": "Hand"}]})",
       R"(scenes/T.json: touch area under 1 unit across: "Bella" is 0.90 x 2.00 units)"},
      {"a drop target", R"({"name": "Mouth", "components": [{"type": "BoxCollider2D", "isTrigger": true,
          "size": [0.3, 0.2]}]})", ""},
      {"a step with no hint and no handler", R"({"name": "Tip", "components": [{"type": "CircleCollider2D",
          "radius": 0.1}, {"type": "ActiveToPlay"}]})", ""},
      {"a small button in a hidden popup", R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Popup", "active": false, "components": [{"type": "RectTransform", "size": [400, 300]}], "children": [
            {"name": "Close", "components": [{"type": "RectTransform", "size": [60, 60]}, {"type": "UIImage"},
                                             {"type": "UIButton"}]}]}]})",
       R"(scenes/T.json: touch area under 1 unit across: button "Canvas/Popup/Close" is 0.60 x 0.60 units)"},
      {"a button scaled up to size", R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Home", "scale": [2, 2], "components": [{"type": "RectTransform", "size": [60, 60]},
                                                         {"type": "UIImage"}, {"type": "UIButton"}]}]})", ""},
      {"a button on a canvas of another reference size", R"({"name": "Canvas", "components": [{"type": "Canvas",
          "referenceResolution": [2000, 1200]}], "children": [
          {"name": "Next", "components": [{"type": "RectTransform", "size": [150, 150]}, {"type": "UIImage"},
                                          {"type": "UIButton"}]}]})",
       R"(scenes/T.json: touch area under 1 unit across: button "Canvas/Next" is 0.75 x 0.75 units)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = Faults(c.object);
    if (std::string(c.line).empty()) {
      // The message is built when the expectation fails and not before, so front() is not called
      // on an empty list.
      EXPECT_TRUE(lines.empty()) << lines.front();
    } else {
      // Exactly one line: this also catches an object reported twice. It must be an ASSERT, as the
      // next line indexes the list; a failure here ends the test and skips the cases after it.
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], c.line);
    }
  }
}

// The built game's `--check` fails on a scene with a small touch area, names
// it, and passes once the same button's collider is grown to a finger's width.
TEST(TouchAreaCheck, TheCheckCommandFailsOnASmallTouchArea) {
  namespace fs = std::filesystem;
  // The process id keeps two test runs on the same machine from writing into each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("tinyday-touch-check-" + std::to_string(::getpid()));
  // Process ids come round again, so a folder left by a run that died is cleared first.
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes/touch_check");
  // Writes the scene with the given radius, runs the game's own program on it and returns its exit
  // code, with what it wrote to stderr in err. The file is overwritten on each call, so the two
  // calls below differ in the radius alone.
  auto check = [&](float radius, std::string& err) {
    // The stream is a temporary, closed at the end of this statement. That puts the whole scene on
    // disk before the command below reads it.
    std::ofstream(dir / "scenes/touch_check/Menu.json")
        << R"({"objects": [{"name": "Frame", "scale": [0.7, 0.7], "children": [{"name": "Sound", "components": [
               {"type": "CircleCollider2D", "radius": )"
        << radius << R"(}, {"type": "TweenPress"}]}]}]})";
    const std::string command = std::string(TINYDAY_EXE) + " --check --asset-root " + dir.string() + " >/dev/null 2>" +
                                (dir / "err.txt").string();
    // This is a wait status, not an exit code; it has to be unpacked before it can be compared
    // with 0 or 1.
    const int status = std::system(command.c_str());
    std::ifstream in(dir / "err.txt");
    // assign replaces the text of the call before, so an old message can't satisfy a later search.
    err.assign(std::istreambuf_iterator<char>(in), {});
    // A program ended by a signal has no exit code. It gives -1, which matches neither expected
    // result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string err;
  // 0.6 x 2 x the frame's 0.7 is 0.84 units, under the limit. The checks from here on are EXPECTs,
  // so the folder is still removed at the end when one fails.
  EXPECT_EQ(check(0.6f, err), 1);
  EXPECT_NE(err.find(R"(scenes/touch_check/Menu.json: touch area under 1 unit across: "Frame/Sound" is 0.84 x 0.84 units)"),
            std::string::npos)
      << err;
  // 0.72 x 2 x 0.7 is 1.008, just over one unit, so this also pins the limit closely from above.
  EXPECT_EQ(check(0.72f, err), 0) << err;
  fs::remove_all(dir);
}

// Two draggables overlap where the finger goes down; the one behind is the
// one the hint hand shows.
struct PressOwner : ::testing::Test {
  testsupport::TestGame game;
  // A reference into game, so game has to stay declared above it.
  engine::ScriptedPointer& finger = game.Pointer();
  engine::GameObject* front = nullptr;
  engine::GameObject* back = nullptr;
  engine::GameObject* hand = nullptr;

  // Builds a draggable whose box reaches 0.7 to each side of its position. The higher order is the
  // one drawn in front.
  engine::GameObject* Item(const char* name, engine::Vec2 at, int order) {
    auto* o = game.World().CreateObject(name);
    o->SetPosition(at);
    o->AddComponent<engine::SpriteRenderer>()->order = order;
    o->AddComponent<engine::BoxCollider2D>()->size = {1.4f, 1.4f};
    o->AddComponent<game::DrapItem>();
    o->AddComponent<game::ActiveToPlay>();
    return o;
  }

  void SetUp() override {
    auto& w = game.World();
    testsupport::AddMainCamera(w);
    auto* target = w.CreateObject("Target");
    target->SetPosition({3, 1});
    // The cup covers x from -0.7 to 0.7 and the toothbrush from 0.1 to 1.5, so they share 0.1 to
    // 0.7. The presses at 0.4 and 1.3 in the test rest on these numbers.
    back = Item("Cup", {0, 0}, 1);
    front = Item("Toothbrush", {0.8f, 0}, 5);
    hand = w.CreateObject("Hand", back);
    hand->AddComponent<game::DragHint>()->target = target;
    // Both of the cup's components point at the same hand, and the toothbrush gets none. That
    // makes the cup the only hinted item.
    back->GetComponent<game::DrapItem>()->Help1 = hand;
    back->GetComponent<game::ActiveToPlay>()->Help = hand;
    game.RunFrames(2);
  }

  bool Lifted(engine::GameObject* item) const { return item->GetComponent<game::DrapItem>()->moving; }
};

TEST_F(PressOwner, TheItemTheHintShowsWinsWhereTwoOverlapElseTheFrontOne) {
  // The overlap: both are under (0.4, 0); the toothbrush is drawn in front.
  finger.Press(engine::Vec2{0.4f, 0});
  EXPECT_TRUE(Lifted(back)) << "the hinted cup takes the press from behind";
  EXPECT_FALSE(Lifted(front)) << "one finger lifts one item";
  // The input system must name the same owner as the drag does, or other code asking who was
  // pressed would hear of the toothbrush.
  EXPECT_EQ(engine::Input::GetPress().collider, back->GetComponent<engine::Collider2D>());
  finger.Release();
  game.RunSeconds(1.2f);  // home again, and its hint back on

  // Where only the front item is under the finger, it is still the child's to take.
  finger.Press(engine::Vec2{1.3f, 0});
  // 1.3 lies beyond the cup's edge at 0.7, so the hint has no claim here.
  EXPECT_TRUE(Lifted(front));
  EXPECT_FALSE(Lifted(back));
  finger.Release();
  game.RunSeconds(1.2f);

  // With no hint showing, the front-most collider takes the press as before.
  hand->SetActive(false);
  game.RunFrames(1);
  finger.Press(engine::Vec2{0.4f, 0});
  // Same point as the first press; the hidden hand is what turns the result round.
  EXPECT_TRUE(Lifted(front));
  EXPECT_FALSE(Lifted(back));
  finger.Release();
}

}  // namespace
