#pragma once
// ActionDanhrang: level 1's brushing action, foam and all, driven by its animation.
//
// Level 1, brushing: starts with the mouth open, the brushing sound looping
// and the character's "danhrang"; its animation shows the foam (ShowBubble)
// and ends in DoneAction, which celebrates and brings the cup.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Mouth;
class SoundEffect;
class EffDoneAction;

class ActionDanhrang : public engine::Component {
 public:
  engine::Ref<Mouth> mouth;
  engine::ObjectRef Bubbleeff;
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effmanager;
  engine::AudioClip audio_brushteeth;
  engine::ObjectRef Cocnuoc;      // the cup
  engine::ObjectRef charControl;  // the character (carries CharControl)

  void Start() override;
  void ShowBubble();
  void DoneAction();

  static void Reflect(engine::TypeBuilder<ActionDanhrang>& t);
};

}  // namespace game
