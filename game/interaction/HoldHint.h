#pragma once
// Marks a step's hint (the Help of its ActiveToPlay) as asking for a held finger rather than a tap.
// The child keeps the finger on the step's object for `seconds` in all. The
// hand's own animation shows the press; this only tells whatever plays by the
// hints how long to hold.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class HoldHint : public engine::Component {
 public:
  float seconds = 1.f;
  static void Reflect(engine::TypeBuilder<HoldHint>& t) { t.Field("seconds", &HoldHint::seconds); }
};

}  // namespace game
