/*
 * Keeps an object swaying through two chained relative rotations, where the second one's callback
 * calls Sway again for a new draw.
 */
#include "game/effects/RandomEffRotation.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"

namespace game {

void RandomEffRotation::Start() { Sway(); }

void RandomEffRotation::Sway() {
  // The draw lives in fields because the return turn reads them after the first ends: 12 over 5 s
  // is followed by -12 over 5 s. Changing them in between leaves the object off its starting
  // angle.
  randomroation = static_cast<float>(engine::Random::Range(-30, 30));
  time = static_cast<float>(engine::Random::Range(4, 6));
  engine::Tween::Rotate(Object(), randomroation, time)
      .SetRelative()
      .OnComplete(Guarded(*this, [](RandomEffRotation& me) {
        engine::Tween::Rotate(me.Object(), -me.randomroation, me.time)
            .SetRelative()
            .OnComplete(Guarded(me, [](RandomEffRotation& again) { again.Sway(); }));
      }));
}

void RandomEffRotation::Reflect(engine::TypeBuilder<RandomEffRotation>& t) {
  t.Field("randomroation", &RandomEffRotation::randomroation);
  t.Field("time", &RandomEffRotation::time);
}

}  // namespace game
