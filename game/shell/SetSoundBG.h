#pragma once
// SetSoundBG: chooses the music track of "BG" for its scene, when its object wakes.
// The same track as last time goes on playing without a restart. A scene names
// its tune by the sound's name (`music`, "music/level9"); the older `index`
// into the track list of "BG" is used only when `music` is empty.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class SetSoundBG : public engine::Component {
 public:
  bool SetSound = false;
  int index = 0;
  engine::AudioClip music;

  void Awake() override;

  static void Reflect(engine::TypeBuilder<SetSoundBG>& t);
};

}  // namespace game
