#pragma once
// SortingLayer: puts its object's renderer on a sorting layer with a fixed order.
//
// Puts its object's renderer (a sprite or a particle emitter) on a sorting
// layer with a fixed order when it wakes ("Particle" when layerName is empty),
// and can end the object's life timeLife s after waking. With IsSortLayer set
// and no renderer, nothing at all happens, not even the self-destruction.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class SortingLayer : public engine::Component {
 public:
  bool IsSortLayer = false;
  std::string layerName;
  bool IsDestroy = false;
  int layer = 0;
  float timeLife = 0;

  void CallDestroy();
  void Kill();
  void Awake() override;
  static void Reflect(engine::TypeBuilder<SortingLayer>& t);
};

}  // namespace game
