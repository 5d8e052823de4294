#pragma once
// Level 6, the finished robot (with a DrapItem and a trigger collider).
// Carried to Justin it is celebrated there, Justin laughs, and the robot stays
// with him, standing at PlaceDone (a toy the child gave does not vanish),
// inert. Dropped anywhere else it glides home and waits again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class EffDoneAction;

class KeoRobot : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;  // on Justin's object
  engine::Ref<EffDoneAction> effmanager;
  engine::ObjectRef PlaceDone;  // where the given robot stands, beside Justin

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<KeoRobot>& t);
};

}  // namespace game
