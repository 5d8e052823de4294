#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/replay/Recorder.h"
#include "engine/replay/Replayer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Checker.h"
#include "engine/scene/SceneManager.h"
#include "game/Game.h"
#include "game/autoplay/Autoplayer.h"
#include "game/base/Settings.h"
#include "game/shell/Route.h"
#include "engine/input/Input.h"

namespace app {
namespace fs = std::filesystem;
namespace {

constexpr float kFixedStep = 1.f / 60.f;
// A headless screenshot of a run in simulated time draws this many frames at its end.
constexpr int kDrawnFrames = 8;
#ifdef __EMSCRIPTEN__
constexpr const char* kHomeScene = "Home";
#endif

// Taken while the program's statics are made, before main(): the start-up
// figures below count from here (the dynamic loader's few milliseconds before
// it are not in them).
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

// "STEP N ms after start", a debug line (--verbose) for start-up timings.
void LogSinceStart(const std::string& step) {
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
  engine::Log::Debug(step + " " + std::to_string(static_cast<int>(std::lround(ms))) + " ms after start");
}

void SetAssetRoots(const Options& options) {
  std::vector<fs::path> roots(options.assetRoots.begin(), options.assetRoots.end());
  roots.push_back(TINYDAY_GENERATED_ASSETS);
  roots.push_back(TINYDAY_SOURCE_ASSETS);
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (!ec) {
    roots.push_back(exe.parent_path() / "assets");
    roots.push_back(exe.parent_path().parent_path() / "share" / "tinyday" / "assets");  // installed
  }
  engine::Paths::SetAssetRoots(std::move(roots));
}


// Drains SDL's queue into the input module, which hands the UI its share
// first (unless a replay plays the input instead). False once the window was closed.
bool PumpEvents(engine::World& world, bool liveInput) {
  engine::Input* input = world.GetSystem<engine::Input>();
  SDL_Event e;
  bool running = true;
  while (SDL_PollEvent(&e)) {
#ifdef __EMSCRIPTEN__
    // A page cannot close itself: the quit dialog's "quit" goes home instead.
    if (e.type == SDL_QUIT) {
      engine::SceneManager::Get()->LoadScene(kHomeScene);
      continue;
    }
#endif
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) running = false;
    if (liveInput) input->HandleEvent(e);
  }
  return running;
}

// The run to play again, read whole before anything else starts; null (with
// the error said) when it cannot be played.
std::optional<engine::Recording> ReadReplay(const std::string& file) {
  std::string error;
  auto recording = engine::ReadRecording(file, error);
  if (!recording) {
    engine::Log::Error("replay: " + error);
    return std::nullopt;
  }
  if (recording->game != TINYDAY_VERSION)
    engine::Log::Warning("replay: " + file + " was recorded by Tiny Day " + recording->game + ", this is " +
                         TINYDAY_VERSION + "; it may go its own way");
  return recording;
}

// The line a tester (or a test) compares: where the replay ended, and whether
// that is where the recorded run ended.
bool FinishReplay(engine::World& world, const engine::Replayer& replayer, bool windowClosed) {
  long long frame = world.Time().frameCount;
  if (!replayer.Done()) {
    engine::Log::Error("replay: stopped at frame " + std::to_string(frame) + " of " + std::to_string(replayer.EndFrame()) +
                       (windowClosed ? ": the window was closed" : ""));
    return false;
  }
  bool same = replayer.CompareEnd();
  const std::string& scene = engine::SceneManager::Get()->ActiveSceneName();
  std::printf("replay finished at frame %lld in scene \"%s\"%s\n", frame, scene.c_str(),
              same ? ", as recorded" : ", not as recorded");
  std::fflush(stdout);
  return same;
}

}  // namespace

struct App::State {
  Options options;
  int code = 0;
  std::optional<engine::Recording> replay;
  std::uint64_t seed = 0;
  bool recording = false;
  engine::WallClock::Pin clock{};
  float step = kFixedStep;
  bool fixedStep = false;
  bool paced = false;
  bool sdlStarted = false;
  // Declared before what holds on to it, so it goes last.
  std::unique_ptr<engine::World> world;
  engine::RenderSystem* render = nullptr;
  std::unique_ptr<engine::Recorder> recorder;
  std::optional<engine::Replayer> replayer;
  game::Autoplayer* autoplayer = nullptr;
  bool started = false;
  int frameLimit = -1;
  int frame = 0;
  Uint64 last = 0;
  double ticks = 1;
  bool captureWanted = false;
  bool windowClosed = false;
};

App::App(Options options) : state(std::make_unique<State>()) { state->options = std::move(options); }

App::~App() = default;

bool App::Setup() {
  State& s = *state;
  const Options& options = s.options;
  if (options.verbose) engine::Log::SetPrintLevel(engine::LogLevel::Debug);
  SetAssetRoots(options);
  if (!options.dataDir.empty()) engine::Paths::SetDataDir(options.dataDir);
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  if (options.check) {
    // The check's report is what was asked for.
    if (engine::Log::PrintLevel() > engine::LogLevel::Info) engine::Log::SetPrintLevel(engine::LogLevel::Info);
    s.code = engine::CheckAllAssets();
    return false;
  }
  if (!options.replay.empty() && !(s.replay = ReadReplay(options.replay))) {
    s.code = 1;
    return false;
  }
  // One seeded source for every draw, told to the recording or taken from it.
  s.seed = s.replay ? s.replay->seed : engine::Random::FreshSeed();
  engine::Random::Seed(s.seed);
  s.recording = !options.record.empty();
  // And one wall clock, moving with the game's frames, when a replay must tell the same times.
  s.clock = s.replay ? s.replay->clock : engine::WallClock::Current();
  if (s.replay || s.recording) engine::WallClock::PinTo(s.clock);
  s.step = s.replay ? s.replay->step : kFixedStep;
  // Recorded and replayed runs step fixed frames, so their outcome does not
  // hang on the machine's speed; a window still shows them in real time.
  s.fixedStep = options.FixedStep() || s.recording || s.replay;
  s.paced = s.recording || s.replay ? !options.headless : !options.FixedStep();
  return true;
}

bool App::Start() {
  State& s = *state;
  const Options& options = s.options;
  const std::string& startScene = s.replay ? s.replay->events.front().scene : options.scene;
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    engine::Log::Error(std::string("SDL did not start: ") + SDL_GetError());
    s.code = 1;
    return false;
  }
  s.sdlStarted = true;
  s.world = std::make_unique<engine::World>();
  engine::World& world = *s.world;
  engine::RuntimeOptions runtime = options.headless ? engine::RuntimeOptions::Headless() : engine::RuntimeOptions{};
  // Headless screenshots come from the software renderer on an off-screen target.
  if (options.headless && !options.screenshot.empty()) runtime.render = engine::RenderBackend::Offscreen;
  // The first scene's images decode in the background while the window and renderer are made.
  if (runtime.render != engine::RenderBackend::Null) engine::PrefetchImagesOf(startScene);
  if (s.replay) {
    runtime.platform = engine::ReplayPlatform(*s.replay);
    runtime.renderConfig.width = static_cast<int>(s.replay->screen.x);
    runtime.renderConfig.height = static_cast<int>(s.replay->screen.y);
  } else if (s.recording) {
    // The device's answer about the network is pinned for the run, so its replay hears the same.
    runtime.platform.networkReachable = engine::SdlDevice().IsNetworkReachable() ? 1 : 0;
  }
  if (!s.replay && options.windowWidth > 0) {
    runtime.renderConfig.width = options.windowWidth;
    runtime.renderConfig.height = options.windowHeight;
  }
  // The build's profile unless the command line names one (a replay has no network either way).
  runtime.platform.configProfile = options.configProfile.value_or(TINYDAY_CONFIG_PROFILE);
  engine::InstallEngine(world, runtime);
  LogSinceStart("engine ready");
  game::ApplySoundSetting();
  s.render = world.GetSystem<engine::RenderSystem>();
  // Written before the first scene reads it, into the same store a child's play writes.
  if (options.unlockAll)
    for (int level = 1; level <= game::kLevelCount; ++level)
      engine::Platform().settings->SetInt(game::keys::UnlockLevel(level), 1);

  if (s.recording) {
    engine::RecordingStart start{TINYDAY_VERSION, s.seed, s.step, runtime.platform.networkReachable != 0, s.clock};
    s.recorder = std::make_unique<engine::Recorder>(world, options.record, start);
    if (!s.recorder->Ok()) s.code = 1;
  }
  if (options.autoplay) {
    game::AutoplayOptions play;
    play.report = [](const std::string& line) { std::printf("%s\n", line.c_str()), std::fflush(stdout); };
    s.autoplayer = game::InstallAutoplayer(world, play);
  }
  // A missing or broken start scene has said so in an error line; running on
  // an empty world would only hide the typo.
  s.started = s.code == 0;
  if (s.started && s.replay) {
    s.replayer.emplace(world, *s.replay);
    if (s.recorder) s.replayer->beforeLoad = [&s](const std::string& name) { s.recorder->SceneLoad(name); };
    s.started = s.replayer->BeforeFrame();
  } else if (s.started) {
    if (s.recorder) s.recorder->SceneLoad(options.scene);
    s.started = engine::SceneManager::Get()->LoadSceneNow(options.scene);
  }
  if (!s.started) s.code = 1;
  LogSinceStart("first scene loaded");

  s.frameLimit = !s.started ? 0 : options.frames >= 0 ? options.frames : -1;
  if (options.seconds >= 0) {
    int bySeconds = static_cast<int>(std::ceil(options.seconds / kFixedStep - 1e-4f));
    s.frameLimit = s.frameLimit >= 0 ? std::min(s.frameLimit, bySeconds) : bySeconds;
  }
  s.last = SDL_GetPerformanceCounter();
  s.ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  s.captureWanted = s.started && !options.screenshot.empty();
  return s.started;
}

bool App::Iterate() {
  State& s = *state;
  if (!s.started || (s.frameLimit >= 0 && s.frame >= s.frameLimit)) return false;
  engine::World& world = *s.world;
  if (!PumpEvents(world, !s.replayer)) {
    s.windowClosed = true;
    return false;
  }
  // What came after the recorded run's last frame (a harness's last load) is part of its end too.
  if (s.replayer && (!s.replayer->BeforeFrame() || s.replayer->Done())) return false;
  Uint64 now = SDL_GetPerformanceCounter();
  float real = static_cast<float>((now - s.last) / s.ticks);
  s.last = now;
  if (s.captureWanted) {
    // A headless run of known length draws only its last few frames (sizes
    // settle over three); otherwise every frame: the last one kept is the last drawn.
    bool last = s.frame + 1 >= s.frameLimit;
    if (s.options.headless && s.frameLimit >= 0) s.render->SetDrawing(s.frame + kDrawnFrames >= s.frameLimit);
    // Faster than real time, the copies asked for at the sizes the last
    // frames settled at would not have come yet; a player's screen has them.
    if (s.options.headless && s.frameLimit >= 0 && last) engine::FinishBackgroundDecodes();
    if (!s.options.headless || s.frameLimit < 0 || last) s.render->CaptureNextFrame();
  }
  world.Frame(s.fixedStep ? s.step : real);
  if (s.frame == 0 && s.render->Renderer()) LogSinceStart("first frame presented");
  ++s.frame;
  if (s.autoplayer && (s.autoplayer->DayOver() || s.autoplayer->Stuck())) {
    if (s.autoplayer->Stuck()) s.code = 1;
    return false;
  }
  return true;
}

float App::PacedFrameSeconds() const { return state->paced ? state->step : 0.f; }

int App::Finish() {
  State& s = *state;
  if (s.world) {
    if (s.recorder) s.recorder->Finish();
    if (s.replayer && s.started) s.code = FinishReplay(*s.world, *s.replayer, s.windowClosed) ? s.code : 1;
    if (s.captureWanted) {
      if (const engine::Texture* shot = s.render->CapturedFrame()) {
        if (!engine::SavePng(*shot, s.options.screenshot)) s.code = 1;
      } else {
        engine::Log::Error("no frame was drawn, so no screenshot was written");
        s.code = 1;
      }
    }
    s.replayer.reset();
    s.recorder.reset();
    s.autoplayer = nullptr;
    s.render = nullptr;
    s.world.reset();
  }
  if (s.sdlStarted) SDL_Quit();
  s.sdlStarted = false;
  return s.code;
}

int Run(const Options& options) {
  App app(options);
  if (app.Setup() && app.Start()) {
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
      Uint64 begin = SDL_GetPerformanceCounter();
      if (!app.Iterate()) break;
      // Without vsync (software renderer, headless real-time runs) do not spin.
      double spent = (SDL_GetPerformanceCounter() - begin) / ticks;
      if (double wanted = app.PacedFrameSeconds(); spent < wanted) SDL_Delay(static_cast<Uint32>((wanted - spent) * 1000));
    }
  }
  return app.Finish();
}

}  // namespace app
