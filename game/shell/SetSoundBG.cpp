/*
 * Hands the scene's choice of music to the persistent sound object, and does nothing when switched
 * off or when that object is absent.
 */
#include "game/shell/SetSoundBG.h"

#include "game/shell/Sound.h"

namespace game {

void SetSoundBG::Awake() {
  if (!SetSound) return;
  Sound* bg = Sound::Find(GetWorld());
  if (!bg) return;
  if (music.Empty()) bg->SetMusicBG(index);
  else bg->SetMusic(music);
}

void SetSoundBG::Reflect(engine::TypeBuilder<SetSoundBG>& t) {
  t.Field("SetSound", &SetSoundBG::SetSound);
  t.Field("index", &SetSoundBG::index);
  t.Field("music", &SetSoundBG::music);
}

}  // namespace game
