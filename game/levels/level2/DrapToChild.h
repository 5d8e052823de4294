#pragma once
// DrapToChild: level 2's wished-for things, each dragged to the child who wished for it.
//
// Level 2, group 2: the doll, the phone and the sweet, each dragged to the
// child who wished for it (the object also carries a DrapItem). Dropped on
// `Target` (the child's receiving area): the drag stops with its hint gone,
// a completion effect at the target, the child's reaction, and the item is
// home again at once and switched off (the child's controller brings it back
// later). Dropped anywhere else it goes home (DrapItem).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Collider2D;
}

namespace game {

class BellaControl;
class EffDoneAction;
class IvyControl;
class JustinControl;

class DrapToChild : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;
  engine::Ref<EffDoneAction> effManager;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  virtual void React() = 0;

  template <class T>
  static void ReflectItem(engine::TypeBuilder<T>& t) {
    t.Field("Target", static_cast<engine::Ref<engine::Collider2D> T::*>(&DrapToChild::Target));
    t.Field("effManager", static_cast<engine::Ref<EffDoneAction> T::*>(&DrapToChild::effManager));
  }
};

class DrapThubongToIvy : public DrapToChild {
 public:
  engine::Ref<IvyControl> ivycontrol;
  static void Reflect(engine::TypeBuilder<DrapThubongToIvy>& t);

 protected:
  void React() override;
};

class DrapDienthoaiToJustin : public DrapToChild {
 public:
  engine::Ref<JustinControl> justincontrol;
  static void Reflect(engine::TypeBuilder<DrapDienthoaiToJustin>& t);

 protected:
  void React() override;
};

class DrapKeoToBella : public DrapToChild {
 public:
  engine::Ref<game::BellaControl> BellaControl;
  static void Reflect(engine::TypeBuilder<DrapKeoToBella>& t);

 protected:
  void React() override;
};

}  // namespace game
