// The frames a child meets: each level played by the autoplayer from its
// first frame to its finish popup's next button, and the Gallery with each of
// its pages shown for 2 s, drawn by the off-screen software renderer at
// 1000 x 600 (or --size WxH), each frame timed from input to present. Per
// scene: the median, 99th percentile and worst frame while played, the first
// frame (which decodes what the load left for it), and the peak resident
// memory. Each scene runs in a process of its own, so one's memory is not
// another's.
//
//   day_frames [--size WxH] [--scene NAME]...   NAME: only these (Play1 .. Play10, Gallery)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchGame.h"
#include "game/autoplay/Autoplayer.h"
#include "game/shell/dev/GalleryPages.h"

namespace {

using Clock = std::chrono::steady_clock;

long PeakRssKb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

struct SceneFigures {
  std::vector<double> frames;  // ms, while played
  double worstSwitch = 0;  // the first frame (with the load) and the one that leaves
  long peakKb = 0;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

void Print(const std::string& scene, const SceneFigures& f) {
  double worst = f.frames.empty() ? 0 : *std::max_element(f.frames.begin(), f.frames.end());
  std::printf("%-12s %7zu %8.2f %8.2f %8.2f %9.2f %8.1f\n", scene.c_str(), f.frames.size(), Percentile(f.frames, 0.5),
              Percentile(f.frames, 0.99), worst, f.worstSwitch, static_cast<double>(f.peakKb) / 1024.0);
}

}  // namespace

// One scene in this process: its figures on one line.
int PlayOne(const std::string& scene, int width, int height) {
  bench::PrepareGameTypes();
  auto world = bench::MakeGameWorld(engine::RenderBackend::Offscreen, {width, height});
  game::AutoplayOptions options;
  options.report = [](const std::string&) {};
  game::Autoplayer* player = game::InstallAutoplayer(*world, options);
  auto* scenes = engine::SceneManager::Get();
  const bool gallery = scene == "Gallery";
  player->SetEnabled(!gallery);
  SceneFigures f;
  auto t0 = Clock::now();
  if (!scenes->LoadSceneNow(scene)) {
    std::fprintf(stderr, "day_frames: %s did not load\n", scene.c_str());
    return 1;
  }
  // A level is some minutes of play; a quarter of an hour is the bound.
  const int maxFrames = gallery ? 60 * 2 * 30 : 60 * 900;
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (gallery && frame > 0 && frame % 120 == 0)
      for (game::GalleryPages* pages : world->ComponentsOfType<game::GalleryPages>()) pages->Next();
    world->Frame(1.f / 60.f);
    auto t1 = Clock::now();
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    t0 = t1;
    if (scenes->ActiveSceneName() != scene) {
      f.worstSwitch = std::max(f.worstSwitch, ms);  // the frame whose end loads the next scene
      break;
    }
    if (frame == 0) f.worstSwitch = ms;  // load and first frame
    else f.frames.push_back(ms);
    if (player->Stuck()) {
      std::fprintf(stderr, "day_frames: the autoplayer is stuck in %s\n", scene.c_str());
      return 1;
    }
  }
  f.peakKb = PeakRssKb();
  Print(scene, f);
  return 0;
}

int main(int argc, char** argv) {
  int width = 1000, height = 600;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "day_frames: --size takes WxH, e.g. 1000x600\n");
        return 2;
      }
    } else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc) {
      only.push_back(argv[++i]);
    } else if (!std::strcmp(argv[i], "--one") && i + 1 < argc) {
      return PlayOne(argv[i + 1], width, height);
    } else {
      std::fprintf(stderr, "usage: day_frames [--size WxH] [--scene NAME]...\n");
      return 2;
    }
  }
  if (only.empty()) {
    for (int n = 1; n <= 10; ++n) only.push_back("Play" + std::to_string(n));
    only.push_back("Gallery");
  }
  std::printf("frames in ms (software renderer, %d x %d); peak resident memory in MiB\n", width, height);
  std::printf("%-12s %7s %8s %8s %8s %9s %8s\n", "scene", "frames", "median", "p99", "worst", "switch", "peak");
  std::fflush(stdout);
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  int failed = 0;
  for (const std::string& scene : only) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<const char*> args{self.c_str(), "--size", size.c_str(), "--one", scene.c_str(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, const_cast<char* const*>(args.data()), environ) != 0) {
      std::fprintf(stderr, "day_frames: cannot start %s\n", self.c_str());
      return 1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  return failed ? 1 : 0;
}
