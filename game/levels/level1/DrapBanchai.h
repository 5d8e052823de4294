#pragma once
// Level 1, the toothbrush (it also carries a DrapItem).
// Touching it zooms onto the head (also while paused); dropped on the mouth
// area it hands over to the brush-in-action object and removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Zoom1;

class DrapBanchai : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;  // the mouth area
  engine::ObjectRef Action;                // carries Banchai_Clone
  engine::Ref<Zoom1> zoom;

  void OnMouseDown() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  static void Reflect(engine::TypeBuilder<DrapBanchai>& t);
};

}  // namespace game
