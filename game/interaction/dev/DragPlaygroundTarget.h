#pragma once
// DragPlaygroundTarget: the drop target of the drag playground scene (development only).
//
// Development only (the drag playground scene, not part of the game's route):
// a drop target that plays the level script's part. Each item of `items` that
// touches it is caught (StopMove), celebrated, sent home (gliding or at once,
// per glideHome) and the next item is woken through its ActiveToPlay, so the
// whole drag contract can be tried by hand.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Collider2D;
}

namespace game {

class EffDoneAction;

class DragPlaygroundTarget : public engine::Component {
 public:
  std::vector<engine::ObjectRef> items;  // in the order they take turns
  engine::Ref<EffDoneAction> effManager;
  bool glideHome = true;
  int current = 0;  // the item whose turn it is

  void SendHome();
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<DragPlaygroundTarget>& t);
};

}  // namespace game
