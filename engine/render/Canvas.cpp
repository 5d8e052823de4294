/*
 * Registers a canvas's fields for reflection and looks canvases up in a world, either all under
 * its roots or the one on the object named "Canvas".
 */
#include "engine/render/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Field("referenceResolution", &Canvas::referenceResolution);
  t.Field("sortingOrder", &Canvas::sortingOrder);
  t.Field("receivesInput", &Canvas::receivesInput);
}

std::vector<Canvas*> UiInputReceivers(const World& world) {
  std::vector<Canvas*> out;
  for (GameObject* root : world.Roots())
    for (Canvas* c : root->GetComponentsInChildren<Canvas>(true))
      if (!c->IsDestroyed()) out.push_back(c);
  return out;
}

Canvas* SceneCanvas(const World& world) {
  GameObject* root = world.FindByName("Canvas");
  // An object of that name without a Canvas component also gives null.
  return root ? root->GetComponent<Canvas>() : nullptr;
}

}  // namespace engine
