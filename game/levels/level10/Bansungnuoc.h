#pragma once
// Level 10, the water gun.
// Dropped on its target it squirts: the gun hides (its drag item keeps the
// scale at home, so it stays hidden), the bathed child takes the splash
// ("state" 2), and 5 s later the gun is back on the shelf and the child smiles;
// 2 s after that the next step wakes. Back, it is the size the scene drew it
// and greyed like a tool that waits: it is done, and must not look like the
// next thing to take.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class DrapItem;
class EffDoneAction;
class ActiveToPlay;

class Bansungnuoc : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;
  std::vector<engine::ObjectRef> character;
  engine::Ref<DrapItem> myDrap;  // the gun's own, taken when it starts
  engine::Ref<EffDoneAction> effManager;
  engine::ObjectRef effTransform;
  engine::Ref<ActiveToPlay> NextItem;

  engine::Vec2 restScale{1, 1};  // code: the gun's scale on the shelf, kept at start

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Done();
  void Next();

  static void Reflect(engine::TypeBuilder<Bansungnuoc>& t);
};

}  // namespace game
