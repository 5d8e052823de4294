#pragma once
// The finish popup's look: one popup in three shows two stars instead of three.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class PopupFinishScreen : public engine::Component {
 public:
  engine::ObjectRef Star3;

  void Start() override;

  static void Reflect(engine::TypeBuilder<PopupFinishScreen>& t);
};

}  // namespace game
