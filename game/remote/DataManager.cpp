/*
 * Loads the list of games from the remote configuration into rootData and publishes through
 * fetchStatus how far that has got. Start launches a coroutine that waits on two flags of
 * RemoteConfigManager in turn and calls LoadData after each. Other components poll the stage
 * through GetFetchStatus, so rootData has to be filled before the stage moves on.
 */
#include "game/remote/DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "game/remote/RemoteConfigManager.h"

namespace game {

const char* FetchStatusName(FetchStatus status) {
  switch (status) {
    case FetchStatus::Default: return "Default";
    case FetchStatus::Fetch: return "Fetch";
    default: return "None";
  }
}

void DataManager::Awake() {
  instance = this;
  GetWorld().DontDestroyOnLoad(&Object());
}

void DataManager::OnDestroy() {
  // A later copy may have taken over instance in its own Awake, so only the current holder clears
  // it.
  if (instance == this) instance = nullptr;
}

void DataManager::Start() { StartCoroutine(Loading()); }

engine::Routine DataManager::Loading() {
  co_await engine::WaitEndOfFrame();
  co_await engine::WaitUntil([] { return RemoteConfigManager::instance && RemoteConfigManager::instance->isConfigReady; });
  LoadData();
  fetchStatus = FetchStatus::Default;
  co_await engine::WaitUntil([] { return RemoteConfigManager::instance && RemoteConfigManager::instance->isFetchData; });
  LoadData();
  fetchStatus = FetchStatus::Fetch;
}

void DataManager::LoadData() {
  engine::RemoteConfig* rc = engine::Platform().remoteConfig;
  // Without the service rootData stays as it was, yet Loading still advances the stage, so readers
  // must cope with an empty list.
  if (!rc) return;
  engine::Log::Debug("config_test_string: " + rc->GetString("config_test_string"));
  std::string list = rc->GetString("more_game_list");
  engine::Log::Debug("more_game_list: " + list);
  LoadDataMoreGame(list);
}

void DataManager::LoadDataMoreGame(const std::string& cacheData) {
  engine::Log::Debug(" Root count " + cacheData);
  std::string error;
  if (ParseRootData(cacheData, rootData, error)) {
    engine::Log::Debug(" Root count " + std::to_string(rootData.moreDatas.size()));
    return;
  }
  engine::Log::Debug(" Bi Ex " + error);
  // A failed parse leaves rootData untouched, so games from the first pass survive a broken second
  // one. A list that parsed but held no games counts as nothing loaded and falls through to
  // exDefaultData.
  if (!rootData.moreDatas.empty()) return;
  std::string fallbackError;
  if (!ParseRootData(exDefaultData, rootData, fallbackError))
    engine::Log::Error("DataManager: exDefaultData is no usable list (" + fallbackError + ")");
}

void DataManager::Reflect(engine::TypeBuilder<DataManager>& t) {
  t.Field("exDefaultData", &DataManager::exDefaultData);
}

}  // namespace game
