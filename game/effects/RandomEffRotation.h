#pragma once
// RandomEffRotation: an idle sway, a random turn and back, forever.
//
// Sways its object forever: a random turn of -30..29 degrees over 4 or 5 s,
// relative to where it stands, then the same turn back, then a new draw.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class RandomEffRotation : public engine::Component {
 public:
  float randomroation = 0;
  float time = 0;

  void Start() override;
  static void Reflect(engine::TypeBuilder<RandomEffRotation>& t);

 private:
  void Sway();
};

}  // namespace game
