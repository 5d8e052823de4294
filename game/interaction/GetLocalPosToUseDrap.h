#pragma once
// Records its object's local position as the drag home of the DrapItem beside it.
// Once when it starts, and again on GetLocal().
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class GetLocalPosToUseDrap : public engine::Component {
 public:
  void GetLocal();
  void Start() override { GetLocal(); }
  static void Reflect(engine::TypeBuilder<GetLocalPosToUseDrap>& t);
};

}  // namespace game
