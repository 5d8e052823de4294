#pragma once
// Level 10, the towel.
// Rubbed over the wet child for 4 s in all (separate contacts add up; the time
// is never reset) it is done: home at once, the drops gone, the child smiles,
// and 2 s later the wet child in the tub makes way for the dry one beside it
// and the tray shows that child's clothes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Lv10Manager;

class Launuoc : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;     // the child
  std::vector<engine::ObjectRef> character;     // the wet children
  std::vector<engine::ObjectRef> characterNew;  // the dry children
  engine::ObjectRef grnuoc;                     // the drops on the child
  engine::Ref<Lv10Manager> manager;
  float time = 0;  // seconds of rubbing so far

  void OnTriggerStay2D(engine::Collider2D& other) override;
  void ShowCharNew();

  static void Reflect(engine::TypeBuilder<Launuoc>& t);

 private:
  bool dry = false;
};

}  // namespace game
