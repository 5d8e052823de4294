#pragma once
// Level 9, the tap.
// The first press wets the hands (6 s of water, then the soap); the second
// rinses them (the lather goes after 4 s, the water after 6 s, then the dryer).
// Its collider is off from a press until the soap step switches it on again.
// Reacts even while the game clock is 0. The running water loops under the
// sound setting, like every effect.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;

class Vannuoc : public engine::Component {
 public:
  engine::ObjectRef WaterEff;
  engine::AudioClip audioeff;
  engine::ObjectRef Hand;  // Bella's hands: "state" 1 under the water, 0 at rest
  engine::Ref<BabyControl> babycontrol;
  engine::ObjectRef effTransform;
  engine::ObjectRef Soap;
  engine::ObjectRef Bubble1;
  engine::ObjectRef Bubble2;
  engine::ObjectRef Maysay;
  engine::ObjectRef myHelp;
  int count = 0;  // presses so far

  void OnMouseDown() override;
  void DestroyBubble();
  void NextState1();
  void NextState2();

  static void Reflect(engine::TypeBuilder<Vannuoc>& t);

 private:
  void StopWater();
};

}  // namespace game
