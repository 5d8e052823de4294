#pragma once
// TouchSoundPlayer and PraisePlayer: the two scene sound players every layer may ask for, by type.
//
// SceneSounds: the two sound players every layer may ask for, as the shell
// provides them (shell/Sound on the persistent object "BG", shell/SoundEffect
// on each scene's "BGScreen"), so that a drag, a rub or an outfit slot below
// the shell reaches them by type and a typo cannot pass unseen. Each Find
// returns null where a scene has none (a scene opened on its own).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The touch sound of a picked-up item.
class TouchSoundPlayer : public engine::Component {
 public:
  virtual void PlaySoundTouch() = 0;
  // The one on "BG".
  static TouchSoundPlayer* Find(const engine::World& world);
};

// The praise clip of a finished step.
class PraisePlayer : public engine::Component {
 public:
  virtual void PlayAudioFinishAction() = 0;
  // The one on "BGScreen".
  static PraisePlayer* Find(const engine::World& world);
  // The one on `player` when it has one (a scene field), else the scene's.
  static PraisePlayer* On(const engine::GameObject* player, const engine::World& world);
};

// The praise player on the object a scene field names; null when the field is
// empty or names an object without one (then nothing is played).
PraisePlayer* PraiseOf(const engine::ObjectRef& player);

}  // namespace game
