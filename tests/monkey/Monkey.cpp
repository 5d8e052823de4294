// The monkey: seeded random taps, drags, long presses, back keys and idle time
// played into every scene of the game through the real input path (the
// scripted pointer feeds the same queue as SDL), in simulated time, on the
// headless game with the real settings store. Whatever scene a touch leads to
// is played on for a while; each scene of the list gets its share of touches,
// loaded afresh whenever play has wandered off it for long. Every error line is counted: the ones a child's play may cause by design
// are listed below, any other fails the run.
//
// Every run is recorded as it goes. A run that fails (an unexpected error
// line, or a crash: each line is on disk as it is written) keeps its recording
// in tinyday-monkey-seedK.rec in the current folder, or in the file
// --save-replay names, which keeps any run; `tinyday --replay FILE` plays it
// again, touch for touch.
//
//   tinyday_monkey [--touches N] [--seed K] [--scene NAME]... [--save-replay FILE] [--quiet]
//                  [--min-button-hits PERCENT]
//
// A tap or long press aimed at a UI button counts as a hit when the button
// shows the press. --min-button-hits fails a run whose aimed presses hit less
// often than that (a button under an open dialog is rightly missed, so not 100).
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/UIButton.h"
#include "engine/scene/SceneManager.h"
#include "game/interaction/VisibleHints.h"
#include "tests/support/TestGame.h"

namespace {

// Error lines that random play may rightly cause.
const char* const expectedErrors[] = {
    "no scene \"Play",  // a level button whose level is not built yet
};

bool Expected(const std::string& line) {
  for (const char* e : expectedErrors)
    if (line.find(e) != std::string::npos) return true;
  return false;
}

struct Figures {
  long long touches = 0, taps = 0, drags = 0, longPresses = 0, backKeys = 0, frames = 0;
  long long expectedErrors = 0, warnings = 0;
  std::map<std::string, long long> touchesIn;  // by the scene the touch began in
  long long buttonAims = 0, buttonHits = 0;   // presses aimed at a UI button, and those it showed
  std::vector<std::string> unexpected;
};

class Monkey {
 public:
  static constexpr long long kTouchesAway = 200;

  Monkey(testsupport::TestGame& game, std::uint64_t seed) : game(game), random(seed) {}

  void Play(const std::string& scene, long long touches, Figures& f) {
    if (!game.LoadScene(scene)) {
      f.unexpected.push_back(scene + ": the scene did not load");
      return;
    }
    long long away = 0;  // touches played since the monkey left the scene
    for (long long done = 0; done < touches;) {
      std::string where = engine::SceneManager::Get()->ActiveSceneName();
      // Wherever a touch leads is played on for a while, then the scene of this
      // share comes back, so a screen easy to leave still gets its touches.
      away = where == scene ? 0 : away + 1;
      if (away > kTouchesAway) {
        Collect(where, f);
        if (!game.LoadScene(scene)) {
          f.unexpected.push_back(scene + ": the scene did not load again");
          return;
        }
        away = 0;
        continue;
      }
      switch (Pick(20)) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
          game.Pointer().Press(Target());
          CountButtonHit(f);
          game.Pointer().Release();
          ++f.taps;
          break;
        case 8: case 9: case 10: case 11: case 12:
          game.Pointer().Drag(Target(), Target(), Between(0.05f, 0.8f), 2 + static_cast<int>(Pick(8)));
          aimedButton = {};
          ++f.drags;
          break;
        case 13: case 14:
          game.Pointer().Press(Target());
          CountButtonHit(f);
          game.Pointer().Hold(Between(0.4f, 1.5f));
          game.Pointer().Release();
          ++f.longPresses;
          break;
        case 15: case 16:
          game.World().GetSystem<engine::Input>()->PushBack();
          game.RunFrames(1);
          ++f.backKeys;
          continue;  // not a touch
        default:
          game.RunFrames(1 + static_cast<int>(Pick(40)));
          continue;
      }
      ++done;
      ++f.touches;
      ++f.touchesIn[where];
      Collect(where, f);
    }
    Collect(scene, f);
  }

 private:
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }
  float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }

  // Half the time where a live object of the scene is (its collider's centre,
  // the middle of the rectangle the layout gave a UI element, or where it
  // stands), else anywhere in view and a little beyond.
  engine::PointerTarget Target() {
    aimedButton = {};
    if (Pick(2)) {
      std::vector<engine::GameObject*> live;
      for (engine::GameObject* root : game.World().Roots()) Gather(root, live);
      // Resolved now: the object may be gone before a drag gets there.
      if (!live.empty()) {
        engine::GameObject* o = live[Pick(live.size())];
        if (o->GetComponent<engine::UIButton>()) aimedButton = o->Id();
        return game::TouchPoint(*o);
      }
    }
    engine::Vec2 centre{0, 0};
    if (const engine::Camera* camera = engine::Camera::Main(game.World())) centre = camera->Object().Position();
    return engine::Vec2{centre.x + Between(-5.5f, 5.5f), centre.y + Between(-3.3f, 3.3f)};
  }

  // After a press went down: did the UI button it was aimed at take it?
  void CountButtonHit(Figures& f) {
    engine::GameObject* aimed = game.World().Find(aimedButton);
    aimedButton = {};
    auto* button = aimed ? aimed->GetComponent<engine::UIButton>() : nullptr;
    if (!button) return;
    ++f.buttonAims;
    f.buttonHits += button->IsPressed();
  }

  static void Gather(engine::GameObject* o, std::vector<engine::GameObject*>& out) {
    if (!o->ActiveInHierarchy()) return;
    out.push_back(o);
    for (engine::GameObject* child : o->Children()) Gather(child, out);
  }

  void Collect(const std::string& scene, Figures& f) {
    for (const engine::LogLine& line : game.Log().Lines()) {
      if (line.level == engine::LogLevel::Warning) ++f.warnings;
      if (line.level != engine::LogLevel::Error) continue;
      if (Expected(line.text)) ++f.expectedErrors;
      else f.unexpected.push_back(scene + ": " + line.text);
    }
    f.frames = game.World().Time().frameCount;
    game.Log().Clear();
  }

  testsupport::TestGame& game;
  std::mt19937_64 random;
  engine::ObjectId aimedButton{};
};

// A crash still says where its run is kept, then the crash goes on as it
// would have (a sanitizer's report included).
char crashLine[1024];
struct sigaction before[NSIG];

void OnCrash(int signal) {
  ssize_t ignored = ::write(2, crashLine, std::strlen(crashLine));
  (void)ignored;
  sigaction(signal, &before[signal], nullptr);
  std::raise(signal);
}

void SayWhereOnCrash(const std::string& file) {
  std::snprintf(crashLine, sizeof crashLine, "monkey: crashed; its run is kept in %s: tinyday --replay %s\n", file.c_str(),
                file.c_str());
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    struct sigaction on{};
    on.sa_handler = OnCrash;
    sigemptyset(&on.sa_mask);
    sigaction(signal, &on, &before[signal]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  long long touches = 2000;
  std::uint64_t seed = 1;
  bool quiet = false;
  double minButtonHits = 0;
  std::string saveReplay;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--touches" && hasValue) touches = std::stoll(argv[++i]);
    else if (a == "--seed" && hasValue) seed = std::stoull(argv[++i]);
    else if (a == "--scene" && hasValue) scenes.emplace_back(argv[++i]);
    else if (a == "--save-replay" && hasValue) saveReplay = argv[++i];
    else if (a == "--quiet") quiet = true;
    else if (a == "--min-button-hits" && hasValue) minButtonHits = std::stod(argv[++i]);
    else {
      std::fprintf(stderr, "usage: tinyday_monkey [--touches N] [--seed K] [--scene NAME]... [--save-replay FILE] [--quiet] "
                           "[--min-button-hits PERCENT]\n");
      return 2;
    }
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // a long run shows its progress in a log file
  testsupport::TestGameOptions options;
  options.scriptedHttp = true;  // no sockets: the connectivity gate and remote content stay offline
  options.seed = seed;
  const std::string replayFile = !saveReplay.empty() ? saveReplay : "tinyday-monkey-seed" + std::to_string(seed) + ".rec";
  options.record = replayFile;
  SayWhereOnCrash(replayFile);
  testsupport::TestGame game(options);
  if (scenes.empty()) scenes = engine::Paths::ListAssets("scenes", ".json");

  auto began = std::chrono::steady_clock::now();
  Figures f;
  Monkey monkey(game, seed);
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    long long share = touches / static_cast<long long>(scenes.size()) + (static_cast<long long>(i) < touches % static_cast<long long>(scenes.size()));
    monkey.Play(scenes[i], share, f);
    if (!quiet) std::printf("monkey: %s: %lld touches so far\n", scenes[i].c_str(), f.touches);
  }
  game.FinishRecording();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("monkey: seed %llu: %lld touches (%lld taps, %lld drags, %lld long presses), %lld back keys, "
              "%lld frames (%.0f s of play) in %.1f s; %lld warning lines, %lld expected error lines, %zu unexpected\n",
              static_cast<unsigned long long>(seed), f.touches, f.taps, f.drags, f.longPresses, f.backKeys, f.frames,
              f.frames / 60.0, seconds, f.warnings, f.expectedErrors, f.unexpected.size());
  for (auto& [scene, n] : f.touchesIn) std::printf("monkey:   %-24s %lld touches\n", scene.c_str(), n);
  std::printf("monkey: %lld presses aimed at a UI button, %lld went down on it\n", f.buttonAims, f.buttonHits);
  if (f.buttonAims && 100.0 * f.buttonHits < minButtonHits * f.buttonAims)
    f.unexpected.push_back("of " + std::to_string(f.buttonAims) + " presses aimed at UI buttons only " + std::to_string(f.buttonHits) +
                           " went down on them, fewer than " + std::to_string(static_cast<int>(minButtonHits)) + "%");
  for (std::size_t i = 0; i < f.unexpected.size() && i < 50; ++i) std::printf("monkey: UNEXPECTED %s\n", f.unexpected[i].c_str());
  if (!f.unexpected.empty() || !saveReplay.empty()) {
    std::printf("monkey: its run is kept in %s: tinyday --replay %s\n", replayFile.c_str(), replayFile.c_str());
  } else {
    std::error_code ec;
    std::filesystem::remove(replayFile, ec);
  }
  return f.unexpected.empty() ? 0 : 1;
}
