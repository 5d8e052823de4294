#pragma once
// An idle motion for home-screen objects.
// Every 2 to 4 s a gentle swell, or a small jump with a sound and a squash on
// landing.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace game {

class RandomHomeBG : public engine::Component {
 public:
  engine::Vec2 PosDefault;
  engine::AudioClip audioJump;

  void Start() override;
  void RandomEffect();
  void PlayAudio();

  static void Reflect(engine::TypeBuilder<RandomHomeBG>& t);

 private:
  void Wait();
  void Swell();
  void Jump();
};

}  // namespace game
