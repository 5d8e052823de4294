#pragma once
// Static helpers over the stored settings for the keys that are built from parts.
// No state of its own: every call goes straight to the store.
#include <string>

namespace game {

class SaveUltil {
 public:
  static void SetItemUnlocked(const std::string& itemType, int index);
  static bool CheckItemUnlock(const std::string& itemType, int index);
  static void SetRewardItem(const std::string& key);
  static bool CheckRewardItem(const std::string& key);
  static void SaveSeleted(const std::string& v, int selectedID);
  static int GetSelected(const std::string& v);
  static void SetSceneRemoteIsLocalLoad(const std::string& sceneName);
  static bool CheckSetSceneRemoteIsLocalLoad(const std::string& sceneName);
};

}  // namespace game
