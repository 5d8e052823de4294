// A full-screen advert suspends the world, as a phone suspends the game behind
// it: nothing of the game moves while it shows, and everything goes on from
// where it stood when it closes. A scene loaded behind it starts only then.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/anim/AnimPlayer.h"
#include "engine/core/Paths.h"
#include "engine/core/Registry.h"
#include "engine/platform/SimulatedAdsProvider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

namespace {
namespace fs = std::filesystem;

// Checks that a full-screen advert freezes game time and that the game resumes from the same point
// once it closes. The fixture builds a headless world on a temporary asset folder, and the test
// drives it frame by frame through Run. Probe counts callbacks, timer calls and coroutine steps,
// while Pose adds up the animation time it is given. The test takes a snapshot of these before the
// advert, compares it while the advert shows, and compares again after the close.
struct Probe : engine::Component {
  static inline int woke = 0, started = 0;
  int updates = 0, pings = 0, routineSteps = 0;
  std::vector<bool> focus;
  void Awake() override { ++woke; }
  void Start() override { ++started; }
  void Update() override { ++updates; }
  void Ping() { ++pings; }
  engine::Routine Steps() {
    co_await engine::Wait(1.f);
    ++routineSteps;
  }
  void OnApplicationFocus(bool gained) override { focus.push_back(gained); }
};

// Animation time as the animation system hands it out.
struct Pose : engine::AnimPlayer {
  float played = 0;
  void Animate(float dt) override { played += dt; }
  std::vector<std::shared_ptr<const engine::AnimClip>> DeclaredClips() const override { return {}; }
};

class Suspend : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable string
    // that ends in them.
    std::string pattern = (fs::temp_directory_path() / "tinyday-suspend-XXXXXX").string();
    root = mkdtemp(pattern.data());
    fs::create_directories(root / "scenes");
    std::ofstream(root / "scenes/Behind.json") << R"({"objects": [{"name": "Level", "components": [{"type": "SuspendProbe"}]}]})";
    engine::Paths::SetAssetRoots({root, TINYDAY_SOURCE_ASSETS});
    engine::RegisterEngineTypes();
    engine::Registry::Register<Probe>("SuspendProbe");
    engine::Registry::Register<Pose>("SuspendPose");
    // The counters are static and outlive each fixture, so a count left by an earlier test would
    // spoil the exact numbers expected below.
    Probe::woke = Probe::started = 0;
    engine::RuntimeOptions options = engine::RuntimeOptions::Headless();
    options.platform.memoryStore = options.platform.scriptedHttp = options.platform.fakeDevice = true;
    engine::InstallEngine(world, options);
    ads = engine::Platform().simulatedAds;
  }
  void TearDown() override { fs::remove_all(root); }
  void Run(float seconds) {
    // Adding a half rounds to the nearest frame where a bare cast would drop one on a slightly low
    // product: 0.5 s gives 30 frames, 0.1 s gives 6.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Frame(1.f / 60);
  }

  fs::path root;
  engine::World world;
  engine::SimulatedAdsProvider* ads = nullptr;
};

TEST_F(Suspend, TheGameStandsBehindAFullScreenAdvertAndGoesOnWhereItStood) {
  ads->LoadInterstitial("unit");
  Run(1.2f);
  ASSERT_TRUE(ads->IsInterstitialLoaded());

  engine::GameObject* o = world.CreateObject("Probe");
  // The load of "Behind" replaces the scene, and the test still reads the probe, the pose and the
  // object through raw pointers afterwards.
  world.DontDestroyOnLoad(o);
  auto* probe = o->AddComponent<Probe>();
  auto* pose = o->AddComponent<Pose>();
  // Three kinds of delayed work start together: a call after 1 s, a coroutine waiting 1 s and a
  // move lasting 2 s. The half second run next leaves all of them unfinished when the advert
  // opens.
  probe->Invoke(&Probe::Ping, 1.f);
  probe->StartCoroutine(probe->Steps());
  engine::Tween::MoveLocal(*o, {4, 0}, 2.f);
  Run(0.5f);
  const double clockBefore = world.Time().time;
  const float xBefore = o->LocalPosition().x;
  const int updatesBefore = probe->updates;
  const float playedBefore = pose->played;
  ASSERT_GT(xBefore, 0.f);

  ads->ShowInterstitial();
  EXPECT_TRUE(world.Suspended()) << "at once, as the advert opens";
  engine::SceneManager::Get()->LoadScene("Behind");
  Run(3.f);  // longer than every wait above
  EXPECT_EQ(world.Time().time, clockBefore);
  EXPECT_EQ(world.Time().deltaTime, 0.f);
  EXPECT_EQ(probe->updates, updatesBefore);
  EXPECT_EQ(probe->pings, 0);
  EXPECT_EQ(probe->routineSteps, 0);
  EXPECT_EQ(o->LocalPosition().x, xBefore);
  EXPECT_EQ(pose->played, playedBefore) << "animation stands";
  EXPECT_EQ(probe->focus, std::vector<bool>{false}) << "focus lost reaches the listeners";
  EXPECT_EQ(engine::SceneManager::Get()->ActiveSceneName(), "Behind");
  // The static counter spans instances: one Probe was added by hand and the other comes from
  // Behind.json.
  EXPECT_EQ(Probe::woke, 2) << "the scene behind the advert is loaded and awake";
  EXPECT_EQ(Probe::started, 1) << "but it does not start while the child cannot see it";
  ASSERT_TRUE(ads->Overlay().closeButtonVisible) << "the advert's own countdown ran in real time";

  ads->TapClose();
  EXPECT_FALSE(world.Suspended());
  // Only 0.6 s of game time have now passed, short of the 1 s delay; the next half second brings
  // it to 1.1 s and past it.
  Run(0.1f);
  EXPECT_EQ(Probe::started, 2);
  EXPECT_EQ(probe->focus, (std::vector<bool>{false, true}));
  EXPECT_GT(probe->updates, updatesBefore);
  EXPECT_EQ(probe->pings, 0) << "half a second of the delay was left";
  Run(0.5f);
  EXPECT_EQ(probe->pings, 1);
  EXPECT_EQ(probe->routineSteps, 1);
  EXPECT_NEAR(pose->played, playedBefore + 0.6f, 0.02f) << "and goes on";
  // 1.1 s of its 2 s have passed, none of them behind the advert.
  EXPECT_NEAR(o->LocalPosition().x, 4.f * engine::Evaluate(engine::Ease::OutQuad, 1.1f / 2.f), 0.1f);
  // Game time reaches 2.1 s, beyond the 2 s of the move, so the object must rest on its target.
  Run(1.f);
  EXPECT_FLOAT_EQ(o->LocalPosition().x, 4.f);
}

}  // namespace
