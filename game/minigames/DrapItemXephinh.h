#pragma once
// A shape of the shape popup (it also carries a DrapItem).
// Dropped on its outline it snaps there at full size, one watching child
// smiles, and the outline is removed; its step is marked done in the popup.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class EffDoneAction;
class BabyControl;
class PopUpXephinh;

class DrapItemXephinh : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;  // its outline
  int indexStep = 0;
  engine::Ref<EffDoneAction> effManager;
  std::vector<engine::Ref<BabyControl>> babycontrol;
  engine::Ref<PopUpXephinh> popupControl;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<DrapItemXephinh>& t);
};

}  // namespace game
