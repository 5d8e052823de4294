/*
 * Picks one of two reactions at random; if the chosen one's object is null, nothing happens and
 * the other is not tried.
 */
#include "game/levels/level9/Celebrate.h"

#include "engine/core/Random.h"
#include "game/characters/BabyControl.h"
#include "game/shell/SoundEffect.h"

namespace game {

void PraiseOrSmile(SoundEffect* sound, BabyControl* bella) {
  if (engine::Random::Range(0, 2) == 1) {
    if (sound) sound->PlayAudioFinishAction();
  } else if (bella) {
    bella->Smile();
  }
}

}  // namespace game
