// The longest frame while a large remote configuration is fetched from a
// loopback server, parsed, stored (the SQLite store on disk, full syncs) and
// activated, with the platform wired as the game wires it. The world is
// otherwise idle, so every millisecond over its usual frame is the remote
// configuration's. Two documents just under the 1 MB cap: many small values,
// and one large value. Goal: no frame over 33 ms.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "BenchGame.h"
#include "engine/platform/Services.h"

namespace {
using Clock = std::chrono::steady_clock;

// {"key00000":"value ...", ...} up to about `bytes`, or one value of that size.
std::string Document(bool oneValue, std::size_t bytes) {
  if (oneValue) return R"({"more_game_list":")" + std::string(bytes - 40, 'x') + R"("})";
  std::string doc = "{";
  for (int i = 0; doc.size() + 40 < bytes; ++i) {
    char entry[64];
    std::snprintf(entry, sizeof entry, "%s\"key%05d\":\"value of key number %05d\"", i ? "," : "", i, i);
    doc += entry;
  }
  return doc + "}";
}

void BM_FetchStoreActivate(benchmark::State& state) {
  const bool oneValue = state.range(0) == 1;
  state.SetLabel(oneValue ? "one 1 MB value" : "many small values");
  const std::string body = Document(oneValue, 1'040'000);
  httplib::Server server;
  server.Get("/config", [&](const httplib::Request&, httplib::Response& r) { r.set_content(body, "application/json"); });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  bench::PrepareGameTypes();
  double worstMs = 0, totalWorstMs = 0, overBudget = 0, frames = 0, untilDoneMs = 0;
  for (auto _ : state) {
    std::error_code ec;
    std::filesystem::remove_all(engine::Paths::DataDir(), ec);
    std::filesystem::create_directories(engine::Paths::DataDir(), ec);
    engine::Random::Seed(1);
    auto world = std::make_unique<engine::World>();
    auto runtime = engine::RuntimeOptions::Headless();
    runtime.platform.fakeDevice = true;  // the real SQLite stores and the real HTTP client
    engine::InstallEngine(*world, runtime);
    engine::RemoteConfig& rc = *engine::Platform().remoteConfig;
    rc.SetAddress("http://127.0.0.1:" + std::to_string(port) + "/config");

    std::optional<engine::FetchOutcome> fetched;
    bool activated = false;
    auto began = Clock::now();
    double worst = 0;
    rc.Fetch(std::chrono::seconds(0), [&](engine::FetchOutcome o) {
      fetched = o;
      rc.Activate([&](bool) { activated = true; });
    });
    for (int frame = 0; frame < 100'000 && !(activated && !rc.Storing()); ++frame) {
      auto t0 = Clock::now();
      world->Frame(1.f / 60.f);
      double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      worst = std::max(worst, ms);
      overBudget += ms > 33;
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // a frame's idle time, shortened
    }
    untilDoneMs += std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    if (fetched != engine::FetchOutcome::Completed || !activated) state.SkipWithError("the fetch did not complete");
    worstMs = std::max(worstMs, worst);
    totalWorstMs += worst;
    world.reset();
  }
  server.stop();
  serving.join();
  double n = static_cast<double>(state.iterations());
  state.counters["worst_frame_ms"] = worstMs;            // over every iteration
  state.counters["mean_worst_frame_ms"] = totalWorstMs / n;
  state.counters["frames_over_33ms"] = overBudget / n;   // per fetch
  state.counters["frames"] = frames / n;
  state.counters["fetch_to_stored_ms"] = untilDoneMs / n;
}
BENCHMARK(BM_FetchStoreActivate)->DenseRange(0, 1)->ArgName("one_value")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
