#pragma once
// Lays foam bubble by bubble from its own animation.
// Each ShowBubble() (an animation event) switches the next of Bubbles on with a
// pop; Done() (the last event) shows myItem, wakes the next step, praises and
// removes the step; Done_NoActive() does the same without waking the next
// step's ActiveToPlay.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class EffDoneAction;

class ActionShowBubble : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Bubbles;  // switched on in order
  engine::AudioClip audioeff;
  engine::ObjectRef myItem;
  engine::ObjectRef SoundPlay;  // the scene's sound player, told by name
  engine::Ref<EffDoneAction> effManager;
  engine::ObjectRef effTransform;
  engine::ObjectRef NextItem;  // may be empty
  int index = 0;  // the next bubble to show

  void ShowBubble();
  void Done();
  void Done_NoActive();
  static void Reflect(engine::TypeBuilder<ActionShowBubble>& t);

 private:
  void Finish(bool wakeNext);
};

}  // namespace game
