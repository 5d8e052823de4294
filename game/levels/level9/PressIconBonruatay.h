#pragma once
// Level 9, the washbasin icon.
// Tapping it (Show, called by name from the scene) swaps the toilet group for
// the washbasin close-up, and the icon goes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class PressIconBonruatay : public engine::Component {
 public:
  engine::ObjectRef gr2;
  engine::ObjectRef gr1;

  void Show();

  static void Reflect(engine::TypeBuilder<PressIconBonruatay>& t);
};

}  // namespace game
