/*
 * Reads the sound setting; a missing store or an unset key means on.
 */
#include "game/effects/SoundSetting.h"

#include "engine/platform/Services.h"

namespace game {

bool SoundIsOn() {
  engine::SettingsStore* store = engine::Platform().settings;
  return !store || store->GetInt("IsSound", 0) == 0;
}

}  // namespace game
