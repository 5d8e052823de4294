#pragma once
// Level 10, the clothes.
// Dropped on the dry child they dress it (Ao[i] on, the child smiles); in every
// case the bath ends: the effect at the child, the bus home 2 s later, and the
// clothes item goes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class EffDoneAction;
class Lv10Manager;

class Macao : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;  // the child
  std::vector<engine::ObjectRef> character;  // the dry children
  std::vector<engine::ObjectRef> Ao;         // each child's clothes
  engine::Ref<EffDoneAction> effManager;
  engine::Ref<Lv10Manager> manager;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

  static void Reflect(engine::TypeBuilder<Macao>& t);
};

}  // namespace game
