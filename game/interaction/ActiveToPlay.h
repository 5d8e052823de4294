#pragma once
// The hand-over between steps.
// Active() wakes a waiting object (hint on, colour back to opaque white, touch
// area and idle animation on). Its inert look is set in the scene; nothing here
// makes it inert again. While the game clock is 0, Active does nothing at all
// and callers do not retry. While its hint shows, the hint is kept whole inside
// the view (HintInView.h).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ActiveToPlay : public engine::Component {
 public:
  engine::ObjectRef Help;
  bool ActiveAnimator = false;
  int StateAnimatorActive = 0;
  bool IsGetLocal = false;

  void Active();
  void Update() override;
  static void Reflect(engine::TypeBuilder<ActiveToPlay>& t);
};

}  // namespace game
