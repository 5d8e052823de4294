#pragma once
// Level 9's small celebration after a finished step: the scene's praise clip
// or Bella's smile, chosen by a draw from [0, 2) (1 = clip, 0 = smile).
namespace game {

class SoundEffect;
class BabyControl;

void PraiseOrSmile(SoundEffect* sound, BabyControl* bella);

}  // namespace game
