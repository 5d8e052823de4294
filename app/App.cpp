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
#include "engine/input/Input.h"

namespace app {
namespace fs = std::filesystem;
namespace {

constexpr float kFixedStep = 1.f / 60.f;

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

int Run(const Options& options) {
  if (options.verbose) engine::Log::SetPrintLevel(engine::LogLevel::Debug);
  SetAssetRoots(options);
  if (!options.dataDir.empty()) engine::Paths::SetDataDir(options.dataDir);
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  if (options.check) {
    // The check's report is what was asked for.
    if (engine::Log::PrintLevel() > engine::LogLevel::Info) engine::Log::SetPrintLevel(engine::LogLevel::Info);
    return engine::CheckAllAssets();
  }

  std::optional<engine::Recording> replay;
  if (!options.replay.empty() && !(replay = ReadReplay(options.replay))) return 1;
  // One seeded source for every draw, told to the recording or taken from it.
  const std::uint64_t seed = replay ? replay->seed : engine::Random::FreshSeed();
  engine::Random::Seed(seed);
  const bool recording = !options.record.empty();
  // And one wall clock, moving with the game's frames, when a replay must tell the same times.
  const engine::WallClock::Pin clock = replay ? replay->clock : engine::WallClock::Current();
  if (replay || recording) engine::WallClock::PinTo(clock);
  const float step = replay ? replay->step : kFixedStep;
  // Recorded and replayed runs step fixed frames, so their outcome does not
  // hang on the machine's speed; a window still shows them in real time.
  const bool fixedStep = options.FixedStep() || recording || replay;
  const bool paced = recording || replay ? !options.headless : !options.FixedStep();
  const std::string startScene = replay ? replay->events.front().scene : options.scene;

  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    engine::Log::Error(std::string("SDL did not start: ") + SDL_GetError());
    return 1;
  }
  int code = 0;
  {
    engine::World world;
    engine::RuntimeOptions runtime = options.headless ? engine::RuntimeOptions::Headless() : engine::RuntimeOptions{};
    // Headless screenshots come from the software renderer on an off-screen target.
    if (options.headless && !options.screenshot.empty()) runtime.render = engine::RenderBackend::Offscreen;
    // The first scene's images decode in the background while the window and renderer are made.
    if (runtime.render != engine::RenderBackend::Null) engine::PrefetchImagesOf(startScene);
    if (replay) {
      runtime.platform = engine::ReplayPlatform(*replay);
      runtime.renderConfig.width = static_cast<int>(replay->screen.x);
      runtime.renderConfig.height = static_cast<int>(replay->screen.y);
    } else if (recording) {
      // The device's answer about the network is pinned for the run, so its replay hears the same.
      runtime.platform.networkReachable = engine::SdlDevice().IsNetworkReachable() ? 1 : 0;
    }
    engine::InstallEngine(world, runtime);
    LogSinceStart("engine ready");
    game::ApplySoundSetting();
    engine::RenderSystem* render = world.GetSystem<engine::RenderSystem>();
    // Written before the first scene reads it, into the same store a child's play writes.
    if (options.unlockAll)
      for (int level = 1; level <= 10; ++level) engine::Platform().settings->SetInt(game::keys::UnlockLevel(level), 1);

    std::unique_ptr<engine::Recorder> recorder;
    if (recording) {
      engine::RecordingStart start{TINYDAY_VERSION, seed, step, runtime.platform.networkReachable != 0, clock};
      recorder = std::make_unique<engine::Recorder>(world, options.record, start);
      if (!recorder->Ok()) code = 1;
    }
    std::optional<engine::Replayer> replayer;
    game::Autoplayer* autoplayer = nullptr;
    if (options.autoplay) {
      game::AutoplayOptions play;
      play.report = [](const std::string& line) { std::printf("%s\n", line.c_str()), std::fflush(stdout); };
      autoplayer = game::InstallAutoplayer(world, play);
    }
    // A missing or broken start scene has said so in an error line; running on
    // an empty world would only hide the typo.
    bool started = code == 0;
    if (started && replay) {
      replayer.emplace(world, *replay);
      if (recorder) replayer->beforeLoad = [&recorder](const std::string& name) { recorder->SceneLoad(name); };
      started = replayer->BeforeFrame();
    } else if (started) {
      if (recorder) recorder->SceneLoad(options.scene);
      started = engine::SceneManager::Get()->LoadSceneNow(options.scene);
    }
    if (!started) code = 1;
    LogSinceStart("first scene loaded");

    int frameLimit = !started ? 0 : options.frames >= 0 ? options.frames : -1;
    if (options.seconds >= 0) {
      int bySeconds = static_cast<int>(std::ceil(options.seconds / kFixedStep - 1e-4f));
      frameLimit = frameLimit >= 0 ? std::min(frameLimit, bySeconds) : bySeconds;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    bool captureWanted = started && !options.screenshot.empty();
    bool windowClosed = false;
    for (int frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
      if (!PumpEvents(world, !replayer)) {
        windowClosed = true;
        break;
      }
      // What came after the recorded run's last frame (a harness's last load) is part of its end too.
      if (replayer && (!replayer->BeforeFrame() || replayer->Done())) break;
      Uint64 now = SDL_GetPerformanceCounter();
      float real = static_cast<float>((now - last) / ticks);
      last = now;
      if (captureWanted) render->CaptureNextFrame();  // every frame: the last one kept is the last drawn
      world.Frame(fixedStep ? step : real);
      if (frame == 0 && render->Renderer()) LogSinceStart("first frame presented");
      if (autoplayer && (autoplayer->DayOver() || autoplayer->Stuck())) {
        if (autoplayer->Stuck()) code = 1;
        break;
      }
      // Without vsync (software renderer, headless real-time runs) do not spin.
      if (paced) {
        double spent = (SDL_GetPerformanceCounter() - now) / ticks;
        if (spent < step) SDL_Delay(static_cast<Uint32>((step - spent) * 1000));
      }
    }
    if (recorder) recorder->Finish();
    if (replayer && started) code = FinishReplay(world, *replayer, windowClosed) ? code : 1;
    if (captureWanted) {
      if (const engine::Texture* shot = render->CapturedFrame()) {
        if (!engine::SavePng(*shot, options.screenshot)) code = 1;
      } else {
        engine::Log::Error("no frame was drawn, so no screenshot was written");
        code = 1;
      }
    }
  }
  SDL_Quit();
  return code;
}

}  // namespace app
