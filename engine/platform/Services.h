#pragma once
// The platform services of the running game, reached from game code through engine::Platform().
// InstallPlatform makes the shipped ones (or the test doubles) and a system
// that polls them once per frame, in real time: an advert keeps counting while
// the game clock is paused.
#include <memory>

#include "engine/core/System.h"
#include "engine/platform/AdsProvider.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/ImageDownloader.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StoreReview.h"

namespace engine {

class SimulatedAdsProvider;

struct PlatformServices {
  SettingsStore* settings = nullptr;
  SettingsStore* remoteValues = nullptr;  // the remote configuration's own store
  HttpClient* http = nullptr;
  Device* device = nullptr;
  AdsProvider* ads = nullptr;
  SimulatedAdsProvider* simulatedAds = nullptr;  // the shipped ads, for drawing and taps
  RemoteConfig* remoteConfig = nullptr;
  ImageDownloader* images = nullptr;
  StoreReview* review = nullptr;
  AppConfig config;
};

// The services of the current world's PlatformSystem; all null before install.
PlatformServices& Platform();

struct PlatformOptions {
  bool memoryStore = false;   // settings kept in memory only
  SettingsEntries startSettings, startRemoteValues;  // what memory stores begin with (a replay)
  bool scriptedHttp = false;  // no network: answers come from the test
  bool fakeDevice = false;    // records opened addresses, network reachability set by the test
  std::string configProfile;  // "" or "release"
  int networkReachable = -1;  // 0 or 1: the device says this for the whole run (recordings)
};

class PlatformSystem : public System {
 public:
  explicit PlatformSystem(const PlatformOptions& options);
  ~PlatformSystem() override;
  void Input(float unscaledDt) override;
  PlatformServices services;

 private:
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<SettingsStore> remoteValues;  // apart from the game's keys
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<Device> device;
  std::unique_ptr<AdsProvider> ads;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<ImageDownloader> images;
  std::unique_ptr<StoreReview> review;
};

PlatformSystem* InstallPlatform(World& world, const PlatformOptions& options = {});

}  // namespace engine
