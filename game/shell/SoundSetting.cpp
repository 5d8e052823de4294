/*
 * Flips the stored sound setting and keeps the button's sprite and the background music in step
 * with it. Start only shows the stored state; Setting reads it, then writes the opposite and
 * applies it before touching the music.
 */
#include "game/shell/SoundSetting.h"

#include "game/base/Settings.h"
#include "game/shell/Sound.h"

namespace game {

void SoundSetting::Start() {
  render = GetComponent<engine::SpriteRenderer>();
  Show(SoundAllowed() ? sprite_music : sprite_nomusic);
}

void SoundSetting::Show(const engine::Sprite& sprite) {
  if (engine::SpriteRenderer* r = render.Get()) r->sprite = sprite;
}

void SoundSetting::Setting() {
  Sound* music = Sound::Find(GetWorld());
  if (!SoundAllowed()) {
    Show(sprite_music);
    // IsSound is stored inverted: 0 goes with sound on, 1 with sound off.
    Settings().SetInt(keys::IsSound, 0);
    ApplySoundSetting();
    if (music) music->PlayAudioBG();
  } else {
    Show(sprite_nomusic);
    Settings().SetInt(keys::IsSound, 1);
    ApplySoundSetting();
    if (music) music->TurnoffSoundBG();
  }
}

void SoundSetting::Reflect(engine::TypeBuilder<SoundSetting>& t) {
  t.Field("sprite_music", &SoundSetting::sprite_music);
  t.Field("sprite_nomusic", &SoundSetting::sprite_nomusic);
  t.Method("Setting", &SoundSetting::Setting);
}

}  // namespace game
