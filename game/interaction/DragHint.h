#pragma once
// A hint that shows the way.
// While its object is on, the hint (a pointing hand, usually an item's Help1
// next to it) travels from where it rests to the same place beside `target`, as
// if it carried the item there, waits, and starts over, for as long as it stays
// on. DrapItem switches it off when the child picks the item up and on again
// when the item comes home. Its resting place is restored whenever it is
// switched off (HintHand).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/interaction/HintHand.h"

namespace game {

class DragHint : public HintHand {
 public:
  engine::ObjectRef target;      // where the item must go
  engine::Vec2 targetOffset;     // added to the arrival point, world units
  float restSeconds = 0.6f;      // before each trip, at the item
  float travelSeconds = 1.4f;
  float arriveSeconds = 0.5f;    // at the target, before it starts over

  void Update() override;
  static void Reflect(engine::TypeBuilder<DragHint>& t);

  // Where a trip's end lies now, in world units (the rest place when there is no target).
  engine::Vec2 TripEnd() const;
  // Where the item lands when it is carried the way the hint goes (where it
  // is now when there is no target).
  engine::Vec2 Landing() const;
};

}  // namespace game
