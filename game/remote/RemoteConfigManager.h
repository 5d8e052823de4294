#pragma once
// Starts the remote configuration at start-up.
// 3 s in, checks the service, installs the local defaults and fetches the
// remote values once (always from the server), activating them when the fetch
// succeeds. Persistent, one per run (it never checks for an existing copy).
// With no address configured the service works offline: the defaults and the
// values activated on earlier runs stand, and the fetch fails at once without a
// request.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/platform/RemoteConfig.h"

namespace game {

class RemoteConfigManager : public engine::Component {
 public:
  static inline RemoteConfigManager* instance = nullptr;

  std::string defaultMoreGame;
  engine::RemoteConfigAvailability dependencyStatus = engine::RemoteConfigAvailability::UnavailableNoAddress;
  bool isConfigReady = false;
  bool isFetchData = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void FetchDataAsync();
  void FetchComplete(engine::FetchOutcome outcome);

  static void Reflect(engine::TypeBuilder<RemoteConfigManager>& t);

 private:
  engine::Routine StartUp();
};

}  // namespace game
