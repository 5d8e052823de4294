#pragma once
// Level 1, a thing to pack (it also carries a DrapItem; it lives inside the packing popup).
// Dropped on its place in the bag it stays there with its packed look, is
// celebrated, and marks its step in the popup.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace game {

class SoundEffect;
class EffDoneAction;
class CharControl;
class PopupXepdo;

class KeoDoVaoTuixach : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;  // its place in the bag
  engine::Sprite mySpriteDone;
  int indexStep = 0;
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effManager;
  engine::Ref<CharControl> charcontrol;
  engine::Ref<PopupXepdo> popupControl;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<KeoDoVaoTuixach>& t);
};

}  // namespace game
