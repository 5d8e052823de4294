/*
 * Gives access to one settings store, builds the keys that carry a name or number, and turns the
 * stored sound flag into a yes or no.
 */
#include "game/base/Settings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Services.h"

namespace game {

engine::SettingsStore& Settings() {
  if (engine::SettingsStore* store = engine::Platform().settings) return *store;
  // Static, so early writes can be read back until the platform store appears; they are not copied
  // into it.
  static engine::MemorySettingsStore standIn;
  return standIn;
}

namespace keys {
std::string UnlockLevel(int level) { return "UnlockLevel" + std::to_string(level); }
std::string Reward(std::string_view itemType, int index) {
  return "Reward" + std::string(itemType) + "_" + std::to_string(index);
}
std::string SceneRemoteIsLocalLoad(std::string_view sceneName) {
  return "SetSceneRemoteIsLocalLoad" + std::string(sceneName);
}
}  // namespace keys

// The flag is inverted: a missing key reads 0, which means sound on.
bool SoundAllowed() { return Settings().GetInt(keys::IsSound, 0) == 0; }

void ApplySoundSetting() { engine::Audio::SetEffectsMuted(!SoundAllowed()); }

}  // namespace game
