/*
 * Hands the scene's track index to the persistent Sound on waking, if SetSound is on and a Sound
 * exists.
 */
#include "game/shell/SetSoundBG.h"

#include "game/shell/Sound.h"

namespace game {

void SetSoundBG::Awake() {
  if (!SetSound) return;
  if (Sound* music = Sound::Find()) music->SetMusicBG(index);
}

void SetSoundBG::Reflect(engine::TypeBuilder<SetSoundBG>& t) {
  t.Field("SetSound", &SetSoundBG::SetSound);
  t.Field("index", &SetSoundBG::index);
}

}  // namespace game
