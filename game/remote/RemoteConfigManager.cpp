/*
 * Brings up the remote configuration in a chain of callbacks and reports progress through two
 * flags that DataManager polls. StartUp waits, then checks the service; its answer installs the
 * defaults and starts the fetch, and FetchComplete handles the end of that fetch. isConfigReady is
 * set once the defaults are in, isFetchData once the fetch has ended. The callbacks are wrapped by
 * Guarded and get the manager as a parameter instead of capturing this.
 */
#include "game/remote/RemoteConfigManager.h"

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "game/base/Guarded.h"

namespace game {

namespace {
std::string LocalTimeText(std::chrono::system_clock::time_point t) {
  std::time_t when = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  // localtime_r fills the caller's own struct, where localtime would return a shared static one.
  localtime_r(&when, &local);
  char text[64];
  std::strftime(text, sizeof text, "%c", &local);
  return text;
}
}  // namespace

// The latest copy to wake becomes instance; OnDestroy clears it only if it still points to the
// copy being destroyed.
void RemoteConfigManager::Awake() {
  instance = this;
  GetWorld().DontDestroyOnLoad(&Object());
}

void RemoteConfigManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RemoteConfigManager::Start() { StartCoroutine(StartUp()); }

engine::Routine RemoteConfigManager::StartUp() {
  co_await engine::WaitEndOfFrame();
  // Neither flag is set by this class before the delay is over, so DataManager's first load
  // normally comes at least three seconds after Start.
  co_await engine::Wait(3.f);
  engine::RemoteConfig* service = engine::Platform().remoteConfig;
  if (!service) {
    engine::Log::Error("Could not resolve all remote configuration dependencies: no service");
    // Both flags stay as they were on this path, so DataManager goes on waiting at its first stage
    // and the places that show games wait with it.
    co_return;
  }
  service->CheckAndFixAvailability(Guarded(*this, [](RemoteConfigManager& me, engine::RemoteConfigAvailability status) {
    me.dependencyStatus = status;
    // Any status but Available ends the start-up here, before the defaults are installed and with
    // neither flag set.
    if (status != engine::RemoteConfigAvailability::Available) {
      engine::Log::Error("Could not resolve all remote configuration dependencies: no usable address");
      return;
    }
    engine::RemoteConfig* rc = engine::Platform().remoteConfig;
    // DataManager::LoadData reads these same two keys, so a change of spelling has to be made in
    // both places.
    rc->SetDefaults({{"config_test_string", "default local string"}, {"more_game_list", me.defaultMoreGame}},
                    Guarded(me, [](RemoteConfigManager& m) {
                      engine::Log::Debug("RemoteConfig configured and ready!");
                      m.isConfigReady = true;
                    }));
    // The fetch is started without waiting for the callback of SetDefaults, which sets
    // isConfigReady on its own.
    me.FetchDataAsync();
  }));
}

void RemoteConfigManager::FetchDataAsync() {
  engine::Log::Debug("Fetching data...");
  if (engine::RemoteConfig* rc = engine::Platform().remoteConfig)
    rc->Fetch(std::chrono::seconds(0),
              Guarded(*this, [](RemoteConfigManager& me, engine::FetchOutcome outcome) { me.FetchComplete(outcome); }));
}

void RemoteConfigManager::FetchComplete(engine::FetchOutcome outcome) {
  switch (outcome) {
    case engine::FetchOutcome::Cancelled: engine::Log::Debug("Fetch canceled."); break;
    case engine::FetchOutcome::Failed: engine::Log::Debug("Fetch encountered an error."); break;
    case engine::FetchOutcome::Completed: engine::Log::Debug("Fetch completed successfully!"); break;
  }
  // Set for every outcome and before the early return below, because DataManager's second pass
  // waits for the fetch to end, not for it to succeed.
  isFetchData = true;
  engine::RemoteConfig* rc = engine::Platform().remoteConfig;
  if (!rc) return;
  const engine::FetchInfo& info = rc->Info();
  // outcome tells how this call ended, while Info describes the latest fetch; only a Success there
  // leads to Activate.
  switch (info.status) {
    case engine::LastFetchStatus::Pending: engine::Log::Debug("Latest Fetch call still pending."); break;
    case engine::LastFetchStatus::Failure:
      if (info.reason == engine::FetchFailureReason::Throttled)
        engine::Log::Debug("Fetch throttled until " + LocalTimeText(info.throttledUntil));
      else if (info.reason == engine::FetchFailureReason::Error)
        engine::Log::Debug("Fetch failed for unknown reason");
      break;
    case engine::LastFetchStatus::Success:
      rc->Activate(Guarded(*this, [](RemoteConfigManager&, bool) {
        // The service is looked up again when the callback runs, so rc need not be captured.
        engine::RemoteConfig* active = engine::Platform().remoteConfig;
        engine::Log::Debug("Remote data loaded and ready (last fetch time " +
                          LocalTimeText(active->Info().lastFetchTime) + ").");
      }));
      break;
    case engine::LastFetchStatus::NoFetchYet: break;
  }
}

void RemoteConfigManager::Reflect(engine::TypeBuilder<RemoteConfigManager>& t) {
  t.Field("defaultMoreGame", &RemoteConfigManager::defaultMoreGame);
  t.Field("isConfigReady", &RemoteConfigManager::isConfigReady);
  t.Field("isFetchData", &RemoteConfigManager::isFetchData);
}

}  // namespace game
