#pragma once
// One pointing hand at a time among several drag items waiting together (the
// shapes of the shape popup): of `hints` (each the Help1 hand of its item,
// a child of the item), only the first whose item still waits shows; the
// others stay off. An item waits while its touch area is on and nobody
// carries it; while one is carried, no hand shows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class HintInTurn : public engine::Component {
 public:
  std::vector<engine::ObjectRef> hints;

  void Update() override;
  static void Reflect(engine::TypeBuilder<HintInTurn>& t);
};

}  // namespace game
