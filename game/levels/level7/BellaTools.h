#pragma once
// Level 7's tools that the child drags onto Bella.
// Each carries a DrapItem; when its trigger meets BellaTarget (the trigger
// collider on Bella) it stops its drag with the hand hint removed, hands itself
// to the BellaTaoBecacanh on the target's object and destroys itself. A release
// anywhere else sends it home.
//   ItemTaoBeCacanh: the cleaning tool (isClean) or a decoration.
//   KeoBeca: the fish in its bowl. KeoThucanchoca: the fish food.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BellaTaoBecacanh;

class BellaTool : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> BellaTarget;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  template <class T>
  static void ReflectTool(engine::TypeBuilder<T>& t) {
    t.Field("BellaTarget", static_cast<engine::Ref<engine::Collider2D> T::*>(&BellaTool::BellaTarget));
  }
  virtual void UseOn(BellaTaoBecacanh& bella) = 0;
};

class ItemTaoBeCacanh : public BellaTool {
 public:
  bool isClean = false;  // true: the cleaning tool; false: a decoration
  static void Reflect(engine::TypeBuilder<ItemTaoBeCacanh>& t);

 protected:
  void UseOn(BellaTaoBecacanh& bella) override;
};

class KeoBeca : public BellaTool {
 public:
  static void Reflect(engine::TypeBuilder<KeoBeca>& t);

 protected:
  void UseOn(BellaTaoBecacanh& bella) override;
};

class KeoThucanchoca : public BellaTool {
 public:
  static void Reflect(engine::TypeBuilder<KeoThucanchoca>& t);

 protected:
  void UseOn(BellaTaoBecacanh& bella) override;
};

}  // namespace game
