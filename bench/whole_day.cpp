// A child's whole day as the autoplayer plays it by the hints (game/autoplay):
// from "Boot" on fresh settings through the terms, home, level select and every
// level of the table to home again, headless (null renderer) in fixed 1/60 s
// frames. `x_real_time` is the day's length of play over the real time it took.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "game/autoplay/Autoplayer.h"

namespace {

void BM_WholeDay(benchmark::State& state) {
  bench::PrepareGameTypes();
  double played = 0;
  for (auto _ : state) {
    auto world = bench::MakeGameWorld(engine::RenderBackend::Null);
    game::AutoplayOptions options;
    options.report = [](const std::string&) {};
    game::Autoplayer* player = game::InstallAutoplayer(*world, options);
    if (!engine::SceneManager::Get()->LoadSceneNow("Boot")) state.SkipWithError("Boot did not load");
    // A day is some 15 minutes of play; an hour of frames is the bound.
    for (int frame = 0; frame < 60 * 3600 && !player->DayOver() && !player->Stuck(); ++frame) world->Frame(1.f / 60.f);
    if (!player->DayOver()) state.SkipWithError("the day did not end at home");
    int finished = 0;
    for (const auto& level : player->Levels()) finished += level.finished >= 0;
    state.counters["levels"] = finished;
    state.counters["actions"] = player->Actions();
    played += player->PlayedSeconds();
  }
  state.counters["x_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeDay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
