/*
 * Stores reward and scene flags as the integer 1 and reads them with a default of 0, so a key
 * never written, or holding another number, counts as not set.
 */
#include "game/shell/SaveUltil.h"

#include "engine/core/Log.h"
#include "game/base/Settings.h"

namespace game {

void SaveUltil::SetItemUnlocked(const std::string& itemType, int index) {
  Settings().SetInt(keys::Reward(itemType, index), 1);
}

bool SaveUltil::CheckItemUnlock(const std::string& itemType, int index) {
  return Settings().GetInt(keys::Reward(itemType, index), 0) == 1;
}

// The key is used as given, whereas SetItemUnlocked builds its own through keys::Reward.
void SaveUltil::SetRewardItem(const std::string& key) { Settings().SetInt(key, 1); }

bool SaveUltil::CheckRewardItem(const std::string& key) {
  engine::Log::Debug("SaveUltil CheckRewardItem " + key);
  return Settings().GetInt(key, 0) == 1;
}

void SaveUltil::SaveSeleted(const std::string& v, int selectedID) { Settings().SetInt(v, selectedID); }

// -1 means no id was saved under this key, so 0 stays usable as an id.
int SaveUltil::GetSelected(const std::string& v) { return Settings().GetInt(v, -1); }

void SaveUltil::SetSceneRemoteIsLocalLoad(const std::string& sceneName) {
  Settings().SetInt(keys::SceneRemoteIsLocalLoad(sceneName), 1);
}

bool SaveUltil::CheckSetSceneRemoteIsLocalLoad(const std::string& sceneName) {
  return Settings().GetInt(keys::SceneRemoteIsLocalLoad(sceneName), 0) == 1;
}

}  // namespace game
