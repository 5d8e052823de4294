#pragma once
// Level 10, lathering the hair.
// While on, every frame raises each foam patch by one fade-in step, and by two
// once the lather sound has started (PlayAudio, from the scene's animation).
// CheckDone (the same animation, once a round) ends the step when every patch
// is full: the effect, the children smile, CurrItem comes on, the next step
// wakes and the action goes. Called before the foam is full it only lets the
// bubbles rise, and the next round asks again.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class BubbleManager;
class EffDoneAction;

class ActionDaugoi : public engine::Component {
 public:
  engine::AudioClip audioeff;
  std::vector<engine::Ref<BabyControl>> babycontrol;
  engine::Ref<EffDoneAction> effmanager;
  engine::ObjectRef effTransform;
  engine::ObjectRef CurrItem;  // on when done
  engine::ObjectRef NextItem;  // with an ActiveToPlay
  std::vector<engine::Ref<BubbleManager>> bubbleManager;  // one foam patch per child
  std::vector<engine::ObjectRef> ParticleEffBubbleDone;
  bool StartShow = false;

  void Update() override;
  void PlayAudio();
  void CheckDone();

  static void Reflect(engine::TypeBuilder<ActionDaugoi>& t);

 private:
  bool AllFull();
};

}  // namespace game
