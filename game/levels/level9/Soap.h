#pragma once
// Soap: level 9's soap, rubbed on each hand until both are lathered.
//
// Level 9, the soap: rubbed on a hand for more than 1 s it lathers that hand;
// once both hands are lathered and each has had 3 s, the soap glides home 2 s
// later, the tap wakes again and this script removes itself. Rubbing time only
// grows, across separate contacts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Soap : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target1;
  engine::Ref<engine::Collider2D> Target2;
  engine::ObjectRef bubble1;
  engine::ObjectRef bubble2;
  engine::ObjectRef Vannuoc;
  float time1 = 0;  // seconds of rubbing on each hand
  float time2 = 0;

  void OnTriggerStay2D(engine::Collider2D& other) override;
  void ActiveVannuoc();

  static void Reflect(engine::TypeBuilder<Soap>& t);
};

}  // namespace game
