#pragma once
// Level 10, the bath toy.
// Dropped in the tub it hides and plays there (myAction), the children smile,
// and 3 s later the next step wakes and the tray shows the next toy in its
// place.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class EffDoneAction;
class Lv10Manager;

class KeoDochoiTrongLucTam : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;  // the tub
  engine::ObjectRef myAction;              // the toy playing in the tub
  std::vector<engine::Ref<BabyControl>> babycontrol;
  engine::Ref<EffDoneAction> effmanager;
  engine::ObjectRef effTransform;
  engine::ObjectRef NextItem;
  engine::Ref<Lv10Manager> manager;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Next();

  static void Reflect(engine::TypeBuilder<KeoDochoiTrongLucTam>& t);
};

}  // namespace game
