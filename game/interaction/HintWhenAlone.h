#pragma once
// A hint that waits its turn.
// On the object of a step that can be taken at any time but is not the next
// thing to do (the photo button beside the dressing controls), it keeps `hint`
// hidden while any other hint hand shows, and shows it when it would be the
// only one. So a child is never shown two hands at once, and the waiting step's
// hand comes back whenever the others have gone. Nothing happens while its
// object is switched off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class HintWhenAlone : public engine::Component {
 public:
  engine::ObjectRef hint;

  void Update() override;
  static void Reflect(engine::TypeBuilder<HintWhenAlone>& t);
};

}  // namespace game
