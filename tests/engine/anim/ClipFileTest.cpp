/*
 * Tests animation clips and controllers from JSON text through to the values that land on game
 * objects. The first test parses a clip in memory and samples it directly. The fixture tests write
 * files, build an animator and step frames, then read the result through a target binding: a fake
 * one keyed by object name, or the real sprite renderer. Others feed broken files and scenes to
 * the validators and look for message fragments with AnyContains. The target binding, asset roots
 * and caches are shared between tests, so a test that replaces one has to put it back or clear it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "AnimFixture.h"
#include "engine/anim/AnimTargetBinding.h"
#include "engine/anim/SpriteBinding.h"
#include "engine/render/Render.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Checker.h"

namespace animtest {
namespace {

// Both fragments must sit in the same line, so a file name in one message and a fault in another
// do not count as a match. An empty fragment is found in every string, which lets a caller search
// for one fragment alone.
bool AnyContains(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
  });
}

// The rotation runs from 0 to 10 over one second, so each expected value is ten times the eased
// fraction. At 0.25 linear gives 2.5, while ease gives 2 * 0.25 * 0.25 = 0.125 and so 1.25. Step
// holds 0 through 0.75 and jumps to 10 exactly at the next key.
TEST(ClipSampling, InterpolationPerKey) {
  struct Case {
    const char* interp;
    float at;
    float expected;
  };
  const Case cases[] = {
      {"linear", 0.25f, 2.5f}, {"linear", 1.f, 10.f}, {"step", 0.75f, 0.f},
      {"step", 1.f, 10.f},     {"ease", 0.25f, 1.25f}, {"ease", 0.5f, 5.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.interp) + " at " + std::to_string(c.at));
    // The interpolation under test is set on the key that opens the segment. The keys at 1 and 2
    // share the value 10, so sampling at exactly 1 must give 10 whichever of the two segments is
    // picked.
    nlohmann::json j = nlohmann::json::parse(std::string(R"({ "tracks": [ { "property": "rotation", "keys": [
      { "time": 0, "value": 0, "interp": ")") + c.interp + R"(" }, { "time": 1, "value": 10 }, { "time": 2, "value": 10 } ] } ] })");
    std::vector<std::string> errors;
    auto clip = engine::ParseAnimClip(j, "c", errors);
    ASSERT_TRUE(clip) << errors.front();
    engine::World world;
    auto* o = world.CreateObject("O");
    engine::SampleClip(*clip, *o, c.at);
    EXPECT_NEAR(o->LocalRotation(), c.expected, 1e-4);
  }
}

// A stand-in for the render module: colours and pictures by object name.
struct FakeSprites : engine::AnimTargetBinding {
  // Keyed by name rather than by object, so two targets with the same name would share an entry.
  std::map<std::string, engine::Color> colors;
  std::map<std::string, std::string> pictures;
  // Returns false and leaves out untouched for an object with no recorded colour, which is why a
  // test must seed one before an alpha track has a tint to work on.
  bool GetColor(const engine::GameObject& t, engine::Color& out) const override {
    auto it = colors.find(t.Name());
    if (it == colors.end()) return false;
    out = it->second;
    return true;
  }
  void SetColor(engine::GameObject& t, engine::Color c) override { colors[t.Name()] = c; }
  void SetSprite(engine::GameObject& t, const std::string& image) override { pictures[t.Name()] = image; }
};

TEST_F(AnimFixture, SpriteAlphaAndActiveTracksReachTheirChildren) {
  auto sprites = std::make_shared<FakeSprites>();
  // Opaque red gives the alpha track a colour to start from, and its red channel later shows
  // whether the tint survived.
  sprites->colors["Mouth"] = {1, 0, 0, 1};
  engine::SetAnimTargetBinding(sprites);
  Write("talk.json", R"({ "tracks": [
    { "path": "Head/Mouth", "property": "sprite", "keys": [ { "time": 0, "value": "m/open" }, { "time": 0.2, "value": "m/shut" } ] },
    { "path": "Head/Mouth", "property": "alpha", "keys": [ { "time": 0, "value": 1 }, { "time": 0.4, "value": 0 } ] },
    { "path": "Tear", "property": "active", "keys": [ { "time": 0, "value": false }, { "time": 0.3, "value": true } ] } ] })");
  Write("talk.controller.json", R"({ "states": [ { "value": 0, "clip": "talk", "mode": "hold" } ] })");
  engine::Animator* a = MakeAnimated("talk", "Kid");
  // The children are made after the animator but before the first frame, with names that match the
  // track paths relative to the animated object: Head/Mouth is a grandchild, Tear a direct child.
  auto* head = world.CreateObject("Head", &a->Object());
  world.CreateObject("Mouth", head);
  auto* tear = world.CreateObject("Tear", &a->Object());
  Frames(1);
  EXPECT_EQ(sprites->pictures["Mouth"], "m/open");
  EXPECT_FALSE(tear->ActiveSelf());
  // Three frames have now run. The expected alpha is 1 - 0.3 / 0.4 = 0.25, so the clip stands at
  // 0.3 s: past the picture key at 0.2 and on the key at 0.3 that switches Tear on.
  Frames(2);
  EXPECT_EQ(sprites->pictures["Mouth"], "m/shut");
  EXPECT_NEAR(sprites->colors["Mouth"].a, 0.25f, 1e-4);
  EXPECT_EQ(sprites->colors["Mouth"].r, 1.f);  // alpha leaves the tint alone
  EXPECT_TRUE(tear->ActiveSelf());
  // The binding is set for the whole engine and not for this world. Left in place, the fake would
  // take the sprite writes that the next test expects on a SpriteRenderer.
  engine::SetAnimTargetBinding(engine::MakeSpriteBinding());
}

TEST_F(AnimFixture, TheRenderModulesSpritesAreWhatClipsDriveByDefault) {
  engine::RegisterRenderTypes();
  Write("fade.json", R"({ "tracks": [
    { "property": "sprite", "keys": [ { "time": 0, "value": "props/a" }, { "time": 0.15, "value": "props/b" } ] },
    { "property": "color", "keys": [ { "time": 0, "value": [1, 0, 0, 1] }, { "time": 0.4, "value": "#00FF0000" } ] } ] })");
  Write("fade.controller.json", R"({ "states": [ { "value": 0, "clip": "fade", "mode": "hold" } ] })");
  engine::Animator* a = MakeAnimated("fade");
  auto* sprite = a->Object().AddComponent<engine::SpriteRenderer>();
  // Two frames bring the clip to 0.2 s, past the picture key at 0.15 and halfway through the 0.4 s
  // fade. The colour goes from red to transparent green, one key written as an array and the other
  // as a hex string, so green rises to 0.5 as alpha falls to 0.5.
  Frames(2);
  EXPECT_EQ(sprite->sprite.name, "props/b");
  EXPECT_NEAR(sprite->color.g, 0.5f, 1e-4);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4);
}

TEST_F(AnimFixture, BrokenFilesAreReportedWithFileAndFault) {
  // A valid clip and controller stand beside the broken ones. They give the controller cases a
  // real clip to name, so that only the intended fault is left, and they show that one bad file
  // does not spoil its neighbours.
  Write("good.json", R"({ "length": 1, "events": [ { "time": 0.5, "method": "DoneAction", "arg": 1 } ] })");
  Write("good.controller.json", R"({ "states": [ { "value": 0, "clip": "good" } ] })");
  struct Case {
    const char* file;
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"a/notjson.json", "{ nope", "not valid JSON"},
      {"a/prop.json", R"({ "tracks": [ { "property": "colour", "keys": [ { "time": 0, "value": 1 } ] } ] })", "unknown property"},
      {"a/back.json", R"({ "tracks": [ { "property": "rotation", "keys": [ { "time": 1, "value": 0 }, { "time": 0.5, "value": 1 } ] } ] })", "backwards"},
      {"a/kind.json", R"({ "tracks": [ { "property": "position", "keys": [ { "time": 0, "value": "up" } ] } ] })", "expected"},
      {"a/nomethod.json", R"({ "events": [ { "time": 0.5 } ] })", "without \"method\""},
      {"a/typo.json", R"({ "events": [ { "time": 0.5, "methd": "X" } ] })", "unknown key \"methd\""},
      {"a/short.json", R"({ "length": 0.1, "events": [ { "time": 0.5, "method": "X" } ] })", "shorter"},
      {"a/clip.controller.json", R"({ "states": [ { "value": 0, "clip": "missing" } ] })", "anims/missing.json: no such clip"},
      {"a/next.controller.json", R"({ "states": [ { "value": 0, "clip": "good", "mode": "next", "next": 4 } ] })", "not listed"},
      {"a/mode.controller.json", R"({ "states": [ { "value": 0, "clip": "good", "mode": "pingpong" } ] })", "mode must be"},
  };
  // All files are written before the single validation pass, so every fault has to be reported in
  // one run instead of stopping at the first.
  for (const Case& c : cases) Write(c.file, c.text);
  std::vector<std::string> faults = engine::ValidateAnimationAssets();
  for (const Case& c : cases) EXPECT_TRUE(AnyContains(faults, std::string("anims/") + c.file, c.fault)) << c.file;
  // The empty second fragment matches anything, so no line may mention the good files at all.
  EXPECT_FALSE(AnyContains(faults, "anims/good", "")) << ::testing::PrintToString(faults);
  EXPECT_TRUE(engine::LoadAnimController("good"));
}

TEST_F(AnimFixture, CheckerNamesEventsNoComponentReceivesAndPathsThatAreMissing) {
  Write("wave.json", R"({ "tracks": [ { "path": "Arm", "property": "rotation", "keys": [ { "time": 0, "value": 0 } ] },
    { "path": "Leg", "property": "rotation", "keys": [ { "time": 0, "value": 0 } ] } ],
    "events": [ { "time": 0.1, "method": "Hit" }, { "time": 0.2, "method": "DoneActon" } ] })");
  Write("wave.controller.json", R"({ "states": [ { "value": 0, "clip": "wave" } ] })");
  std::vector<std::string> faults = engine::CheckSceneText(R"({ "objects": [
    { "name": "Kid", "components": [ { "type": "AnimTestRecorder" }, { "type": "Animator", "controller": "wave" } ],
      "children": [ { "name": "Arm" } ] },
    { "name": "Typo", "components": [ { "type": "Animator", "controller": "wav" } ] } ] })", "scenes/T.json");
  EXPECT_TRUE(AnyContains(faults, "Kid", "\"DoneActon\"")) << ::testing::PrintToString(faults);
  EXPECT_TRUE(AnyContains(faults, "Kid", "\"Leg\""));
  EXPECT_TRUE(AnyContains(faults, "Typo", "anims/wav.controller.json"));
  // The exact count matters as much as the matches: it proves that the Hit event and the Arm path,
  // which are both valid, raise no complaint.
  EXPECT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);

  // Asks for the events of an animator built in code, with the controller assigned by hand. The
  // references follow the order of the clip file, so index 1 is the event at 0.2.
  auto* o = world.CreateObject("Direct");
  auto* a = o->AddComponent<engine::Animator>();
  a->controller = {"wave", engine::LoadAnimController("wave")};
  std::vector<engine::AnimEventRef> refs = engine::AnimEventsOf(*a);
  ASSERT_EQ(refs.size(), 2u);
  EXPECT_EQ(refs[1].clip, "wave");
  EXPECT_EQ(refs[1].method, "DoneActon");
}

// Sprite tracks name built images, so the generated assets count too.
TEST(AnimAssets, TheGamesOwnClipsAndControllersLoad) {
  engine::Paths::SetAssetRoots({TINYDAY_GENERATED_ASSETS, TINYDAY_SOURCE_ASSETS});
  // Earlier tests in this process load from other roots, so both caches are emptied to make the
  // validation read the files under the roots just set.
  engine::ClearAnimCache();
  engine::ClearImageCache();
  std::vector<std::string> faults = engine::ValidateAnimationAssets();
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace animtest
