/*
 * Picks the stores, HTTP client and device by the options, builds the services that use them on
 * top, and publishes plain pointers to them in one struct. PlatformSystem owns the objects, so
 * those pointers last no longer than it does. Its Input drives the polled services.
 */
#include "engine/platform/Services.h"

#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/ScriptedHttpClient.h"
#include "engine/platform/SimulatedAdsProvider.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/FetchHttpClient.h"
#include "engine/platform/WebStorageSettingsStore.h"
#else
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/SqliteSettingsStore.h"
#endif

namespace engine {

// Looked up afresh on each call, so the answer follows the current world. The fallback is one
// shared object: a write to it would be seen by later callers without a system.
PlatformServices& Platform() {
  static PlatformServices none;
  World* w = World::Current();
  PlatformSystem* s = w ? w->GetSystem<PlatformSystem>() : nullptr;
  return s ? s->services : none;
}

PlatformSystem::PlatformSystem(const PlatformOptions& options) {
  services.config = AppConfig::Load(options.configProfile);
  if (options.memoryStore) {
    settings = std::make_unique<MemorySettingsStore>(options.startSettings);
    remoteValues = std::make_unique<MemorySettingsStore>(options.startRemoteValues);
  } else {
#ifdef __EMSCRIPTEN__
    settings = std::make_unique<WebStorageSettingsStore>("settings");
    remoteValues = std::make_unique<WebStorageSettingsStore>("remote-config");
#else
    settings = std::make_unique<SqliteSettingsStore>();
    remoteValues = std::make_unique<SqliteSettingsStore>(Paths::DataDir(), "remote-config.db");
#endif
  }
#ifdef __EMSCRIPTEN__
  if (options.scriptedHttp) http = std::make_unique<ScriptedHttpClient>();
  else http = std::make_unique<FetchHttpClient>();
#else
  if (options.scriptedHttp) http = std::make_unique<ScriptedHttpClient>();
  else http = std::make_unique<CurlHttpClient>();
#endif
  if (options.fakeDevice) {
    auto fake = std::make_unique<FakeDevice>();
    // The default of -1 leaves the device's own answer; 0 means unreachable and 1 reachable.
    if (options.networkReachable >= 0) fake->networkReachable = options.networkReachable == 1;
    device = std::move(fake);
  } else {
    auto real = std::make_unique<SdlDevice>();
    if (options.networkReachable >= 0) real->PinNetworkReachable(options.networkReachable == 1);
    device = std::move(real);
  }
  auto simulated = std::make_unique<SimulatedAdsProvider>();
  // Taken before the move below, which leaves the local pointer null.
  services.simulatedAds = simulated.get();
  ads = std::move(simulated);
  // A real network parses and stores on a worker; a scripted one (tests,
  // replays) keeps it inline, so every run goes frame for frame alike.
  remoteConfig = std::make_unique<RemoteConfig>(*http, *remoteValues, services.config.remoteConfigUrl, RemoteConfig::Clock{},
                                                options.scriptedHttp ? MakeInlineTaskRunner() : MakeWorkerTaskRunner());
  images = std::make_unique<ImageDownloader>(*http);
  review = std::make_unique<InGameStoreReview>(*device);
  services.settings = settings.get();
  // RemoteConfig may be writing to this store from its worker, so others must keep off it while
  // that service lives.
  services.remoteValues = remoteValues.get();
  services.http = http.get();
  services.device = device.get();
  services.ads = ads.get();
  services.remoteConfig = remoteConfig.get();
  services.images = images.get();
  services.review = review.get();
}

// Members go in reverse order of declaration: remoteConfig before the client it cancels on and the
// store its last writes need.
PlatformSystem::~PlatformSystem() = default;

void PlatformSystem::Input(float unscaledDt) {
  // Polled first: an answer delivered here reaches RemoteConfig before its own Poll below, within
  // the same frame.
  http->Poll();
  ads->Update(unscaledDt);
  remoteConfig->Poll();
  images->Poll();
  review->Poll();
}

PlatformSystem* InstallPlatform(World& world, const PlatformOptions& options) {
  // A second call returns the system already there and ignores its options.
  if (auto* s = world.GetSystem<PlatformSystem>()) return s;
  return world.AddSystem<PlatformSystem>(options);
}

}  // namespace engine
