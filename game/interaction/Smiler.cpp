/*
 * Finds smilers by casting each component at run time, since Smiler does not derive from
 * Component.
 */
#include "game/interaction/Smiler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

void SmileAll(engine::GameObject& object) {
  for (engine::Component* c : object.GetComponents<engine::Component>())
    if (auto* smiler = dynamic_cast<Smiler*>(c)) smiler->Smile();
}

}  // namespace game
