#pragma once
// An idle button that comes alive at random moments (every 0 to 2 s).
// A swell, a hop, or a spinning hop, each a chain of tweens that ends by
// scheduling the next effect. It never stops by itself.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class RandomEffButton : public engine::Component {
 public:
  engine::Vec2 PosDefault;
  engine::AudioClip audioJump;

  void RandomEffect();
  void Start() override;
  static void Reflect(engine::TypeBuilder<RandomEffButton>& t);

 private:
  void ScheduleNext();
  void Swell();
  void Hop(bool spin);
  void Land();
  void Jump();
};

}  // namespace game
