#pragma once
// One foam bubble that shrinks away once IsDestroy is set.
// 0.003 off its scale every frame the clock runs, and at a scale of 0.6 or less
// it pops (a copy of effDestroy where it was) and is gone.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"

namespace game {

class SoapDestroy : public engine::Component {
 public:
  bool IsDestroy = false;
  engine::TemplateRef effDestroy;

  void Update() override;
  static void Reflect(engine::TypeBuilder<SoapDestroy>& t);
};

}  // namespace game
