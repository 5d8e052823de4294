#pragma once
// A draggable step of the flower popup (with a DrapItem and a trigger collider).
// It swells while held and shrinks back when let go; dropped on Target it
// reveals ObjectNew (the flower in the vase), optionally with a celebration,
// tells the popup, and is gone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class EffDoneAction;
class PopupGhepHoa;
class SoundEffect;

class DrapToShow : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;
  bool IsCreatEff = false;
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effManager;
  engine::Ref<BabyControl> babycontrol;
  engine::Ref<PopupGhepHoa> popupcontrol;
  engine::ObjectRef ObjectNew;

  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<DrapToShow>& t);
};

}  // namespace game
