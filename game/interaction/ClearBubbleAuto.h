#pragma once
// An automatic washing step driven by its own animation.
// The water runs from its start, CleanBegin() (an animation event) sets the
// head's or the body's foam bubbles shrinking, and DoneActionClean() (the last
// event) stops the water, praises, drops a completion effect and removes the
// step.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class EffDoneAction;

class ClearBubbleAuto : public engine::Component {
 public:
  bool IsCleanHead = false;  // the head's foam (true) or the body's
  std::vector<engine::ObjectRef> BubblesHead;  // each with a SoapDestroy
  std::vector<engine::ObjectRef> BubblesBody;
  engine::ObjectRef SoundPlay;  // the scene's sound player, told by name
  engine::Ref<EffDoneAction> effManager;
  engine::ObjectRef effTransformHead;
  engine::ObjectRef effTransformBody;
  engine::AudioClip audiowater;

  void CleanBegin();
  void DoneActionClean();

  void Start() override;
  static void Reflect(engine::TypeBuilder<ClearBubbleAuto>& t);
};

}  // namespace game
