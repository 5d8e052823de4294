#pragma once
// Chooses the music track of "BG" for its scene, when its object wakes. The
// same track as last time goes on playing without a restart.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class SetSoundBG : public engine::Component {
 public:
  bool SetSound = false;
  int index = 0;

  void Awake() override;

  static void Reflect(engine::TypeBuilder<SetSoundBG>& t);
};

}  // namespace game
