#pragma once
// A drop that switches something on.
// When the item's trigger meets Target, the drag stops, MyAction is switched
// on, the item goes home at once and its object is switched off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Collider2D;
}

namespace game {

class DrapItem;

class DrapToShowAction : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;
  engine::ObjectRef MyAction;
  engine::Ref<DrapItem> myDrap;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<DrapToShowAction>& t);
};

}  // namespace game
