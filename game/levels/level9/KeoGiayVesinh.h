#pragma once
// Level 9, the toilet paper roll.
// Dragged to the reaching hand, it hands over a piece (the first piece on the
// first delivery, the second on every later one) and is back home at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class CharControl;

class KeoGiayVesinh : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;  // the reaching hand
  engine::ObjectRef Giayeff1;
  engine::ObjectRef Giayeff2;
  engine::Ref<CharControl> charcontrol;  // Bella
  int count = 0;                         // deliveries so far

  // The roll hides while it travels home after a release, and shows again 1 s later.
  void OnMouseUp() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Backup();

  static void Reflect(engine::TypeBuilder<KeoGiayVesinh>& t);

 private:
  void ShowSprite(bool shown);
};

}  // namespace game
