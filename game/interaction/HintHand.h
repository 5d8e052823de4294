#pragma once
// What the travelling hints share.
// A pointing hand that goes on repeating trips from its resting place while its
// object is on, and is back at rest (its trip started over) whenever it is
// switched off, so a hint is never left out on its way. DragHint and RubHint
// are trips of their own.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class HintHand : public engine::Component {
 public:
  void Awake() override;
  void OnDisable() override;

 protected:
  // The resting place in world units (it moves with the hand's parent).
  engine::Vec2 RestWorld() const;
  // Seconds into the trip after this frame, starting over every `tripSeconds`.
  float Advance(float tripSeconds);

 private:
  engine::Vec2 restLocal;
  float clock = 0;
};

}  // namespace game
