/*
 * Builds a complete game around one World and drives it in fixed frames. The constructor sets up
 * process-wide state first (paths, types, random seed), then the world and its systems, and last
 * the pointer and recorder that work on that world. Running, waiting and taking screenshots all
 * advance it through World::Frame, while scene loads pass through the recorder when there is one.
 */
#include "tests/support/TestGame.h"

#include <unistd.h>

#include <atomic>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "game/Game.h"

namespace testsupport {
namespace {
// `url` with its scheme and host replaced by `host`; its path kept.
std::string OnHost(const std::string& url, const std::string& host) {
  std::size_t scheme = url.find("://");
  if (url.empty() || scheme == std::string::npos) return {};
  std::size_t path = url.find('/', scheme + 3);
  return host + (path == std::string::npos ? "/" : url.substr(path));
}
}  // namespace

namespace fs = std::filesystem;

// The log capture is made before anything else and, as the first member, destroyed last, so it
// spans both setup and teardown.
TestGame::TestGame(TestGameOptions options) : log(std::make_unique<engine::LogCapture>(options.echoLog)) {
  static std::atomic<int> counter{0};
  if (options.dataDir.empty()) {
    dataDir = fs::temp_directory_path() /
              ("tinyday-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a folder left under the same name is emptied before
    // use.
    fs::remove_all(dataDir);
    ownsDataDir = true;
  } else {
    dataDir = options.dataDir;
  }
  fs::create_directories(dataDir);
  engine::Paths::SetDataDir(dataDir);
  engine::Paths::SetAssetRoots({TINYDAY_GENERATED_ASSETS, TINYDAY_SOURCE_ASSETS});
  engine::ClearTemplateCache();
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  engine::Random::Seed(options.seed);
  // A recorded run's clock moves with its frames, so its replay tells the same times.
  const engine::WallClock::Pin clock = engine::WallClock::Current();
  // Pinned before the world exists, so setup already runs on the clock value that the recording's
  // header stores.
  if (!options.record.empty()) engine::WallClock::PinTo(clock);
  world = std::make_unique<engine::World>();
  auto runtime = engine::RuntimeOptions::Headless();
  runtime.platform.memoryStore = options.memoryStore;
  runtime.platform.scriptedHttp = options.scriptedHttp;
  runtime.platform.fakeDevice = true;
  runtime.platform.configProfile = options.configProfile;
  if (options.pixels) runtime.render = engine::RenderBackend::Offscreen;
  runtime.renderConfig.width = options.screenWidth;
  runtime.renderConfig.height = options.screenHeight;
  if (options.mixerAudio) runtime.audio = engine::AudioBackend::Mixer;
  engine::InstallEngine(*world, runtime);
  pointer = std::make_unique<engine::ScriptedPointer>(*world, frameSeconds);
  // Tests never reach past the loopback range: every remote address starts empty
  // and a test that needs one points it at its own server, or a profile's
  // addresses go to the loopback host the test gives.
  auto& config = engine::Platform().config;
  // Addresses survive only when both a profile and a host are given; otherwise all three become
  // empty.
  for (std::string* url : {&config.connectivityCheckUrl, &config.remoteConfigUrl, &config.moreGamesListUrl})
    *url = options.configProfile.empty() || options.profileHost.empty() ? std::string() : OnHost(*url, options.profileHost);
  // Has to follow the loop, since it passes on the rewritten address.
  engine::Platform().remoteConfig->SetAddress(config.remoteConfigUrl);
  // The header holds what a replay starts from: the seed, the stores as they are now.
  if (!options.record.empty())
    recorder = std::make_unique<engine::Recorder>(*world, options.record,
                                                  engine::RecordingStart{TINYDAY_VERSION, options.seed, frameSeconds, true, clock});
}

// The recorder and pointer were built on the world, so they go before it, and the folder goes once
// the world is gone. The error code keeps a failed removal from throwing out of the destructor.
TestGame::~TestGame() {
  if (recorder) engine::WallClock::Unpin();
  recorder.reset();
  pointer.reset();
  world.reset();
  if (ownsDataDir) {
    std::error_code ec;
    fs::remove_all(dataDir, ec);
  }
}

bool TestGame::LoadScene(const std::string& name) {
  // Noted before the load is tried, so a load that fails is recorded too.
  if (recorder) recorder->SceneLoad(name);
  return engine::SceneManager::Get()->LoadSceneNow(name);
}

void TestGame::FinishRecording() {
  if (recorder) recorder->Finish();
}

void TestGame::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) world->Frame(frameSeconds);
}

// Rounds to the nearest frame: 0.02 s is 1.2 frames and runs 1, while less than half a frame runs
// none.
void TestGame::RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / frameSeconds + 0.5f)); }

// The condition is tested before each frame and once more after the last. A limit of 0.1 s allows
// 6 frames and 7 tests, and a limit of zero still tests once without stepping.
bool TestGame::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
  int frames = static_cast<int>(maxSeconds / frameSeconds + 0.5f);
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    world->Frame(frameSeconds);
  }
  return condition();
}

bool TestGame::Screenshot(const std::filesystem::path& file) {
  auto* render = world->GetSystem<engine::RenderSystem>();
  if (!render || !render->HasPixels()) return false;
  // The capture is requested first because it applies to the next frame drawn, which RunFrames
  // then produces.
  render->CaptureNextFrame();
  RunFrames(1);
  const engine::Texture* shot = render->CapturedFrame();
  return shot && engine::SavePng(*shot, file);
}

// "A/B/C" looks for a root "A" and asks it for "B/C". A root that lacks the child does not end the
// search, so a later root with the same name can still match.
engine::GameObject* TestGame::Find(const std::string& path) const {
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (engine::GameObject* root : world->Roots())
    if (root->Name() == first) {
      if (slash == std::string::npos) return root;
      if (auto* o = root->FindChild(path.substr(slash + 1))) return o;
    }
  return nullptr;
}

}  // namespace testsupport
