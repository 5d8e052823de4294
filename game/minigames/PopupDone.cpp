#include "game/minigames/PopupDone.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

void TellPopupDone(engine::GameObject* object) {
  if (!object) return;
  for (engine::Component* c : object->GetComponents<engine::Component>())
    if (auto* done = dynamic_cast<PopupDone*>(c)) done->PopupFinished();
}

}  // namespace game
