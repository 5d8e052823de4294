#pragma once
// Lv1Manager: level 1's opening, the greeting and the icon bar.
//
// Level 1's opening: when the scene's opening is over (an animation event),
// ShowUI1 plays the greeting clip and brings in the icon bar.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Lv1Manager : public engine::Component {
 public:
  engine::AudioClip audioshow;
  engine::ObjectRef UI1;  // the icon bar (carries UI1)

  void ShowUI1();
  // Its own source; silent with sound off, like every clip.
  void PlayAudioEff(const engine::AudioClip& a);

  static void Reflect(engine::TypeBuilder<Lv1Manager>& t);
};

}  // namespace game
