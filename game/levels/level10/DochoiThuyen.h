#pragma once
// Level 10, the toy boat.
// Dropped on the water it hides and sails there (MyAction); 4 s later the tray
// swaps the boat for the towel and the children smile, and 2 s after that the
// towel's step wakes. The tray's swap takes this boat (and this script) away,
// so the hand-over is timed on the manager, which stays.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class EffDoneAction;
class Lv10Manager;
class ActiveToPlay;

class DochoiThuyen : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;
  engine::ObjectRef MyAction;  // the boat sailing
  std::vector<engine::Ref<BabyControl>> baby;
  engine::Ref<EffDoneAction> effmanager;
  engine::ObjectRef efftransform;
  engine::Ref<ActiveToPlay> NextItem;
  engine::Ref<Lv10Manager> manager;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Done();
  void Next();

  static void Reflect(engine::TypeBuilder<DochoiThuyen>& t);
};

}  // namespace game
