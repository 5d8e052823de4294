#pragma once
// Reads the more-games list from the remote configuration twice.
// Once the local defaults are in (Default), and again once this run's fetch has
// ended, whatever its outcome (Fetch). The more-games places wait on the stage
// and read rootData. Persistent, one per run.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "game/remote/MoreGameData.h"

namespace game {

enum class FetchStatus { None = 0, Default = 1, Fetch = 2 };
const char* FetchStatusName(FetchStatus status);

class DataManager : public engine::Component {
 public:
  static inline DataManager* instance = nullptr;

  RootData rootData;
  std::string exDefaultData;  // the list used when the configured one is unusable; must itself be valid
  FetchStatus fetchStatus = FetchStatus::None;

  // The manager's stage; None while there is no manager.
  static FetchStatus GetFetchStatus() { return instance ? instance->fetchStatus : FetchStatus::None; }
  static void SetFetchStatus(FetchStatus status) {
    if (instance) instance->fetchStatus = status;
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadData();
  // An unusable list keeps the list already loaded when there is one (a
  // broken fetched value never replaces a good default), else exDefaultData.
  void LoadDataMoreGame(const std::string& cacheData);

  static void Reflect(engine::TypeBuilder<DataManager>& t);

 private:
  engine::Routine Loading();
};

}  // namespace game
