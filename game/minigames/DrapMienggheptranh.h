#pragma once
// A piece of the picture puzzle (with a DrapItem and a trigger collider).
// On its own slot it vanishes at once and the slot's hidden sprite stands in
// for it: the slot takes no more contacts, the piece is celebrated and the
// popup told. Any other slot is ignored, so the released piece glides home.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class EffDoneAction;
class PopupGheptranh;
class SoundEffect;

class DrapMienggheptranh : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;  // the slot
  int indexStep = 0;
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effManager;
  engine::Ref<BabyControl> babycontrol;
  engine::Ref<PopupGheptranh> popupControl;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<DrapMienggheptranh>& t);
};

// Shows the placed piece: the slot's own sprite, hidden in the scene.
void ShowSlotPicture(engine::GameObject& slot);

}  // namespace game
