/*
 * Runs an endless loop of idle effects: ScheduleNext waits, RandomEffect picks, and the last tween
 * callback of the chosen chain calls ScheduleNext again. Because the next wait starts only there,
 * effects in this loop don't overlap. A new effect must end in ScheduleNext too, or the button
 * goes still for good.
 */
#include "game/effects/RandomEffButton.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/base/Settings.h"

namespace game {

namespace {
constexpr engine::Vec2 kHop{0, 0.3f};
constexpr engine::Vec2 kSquash{1.2f, 0.85f};
}  // namespace

void RandomEffButton::Start() {
  // Taken once, before any effect moves the object; hops aim at and return to this point, so
  // repeated hops don't drift.
  PosDefault = Object().Position();
  ScheduleNext();
}

void RandomEffButton::ScheduleNext() { Invoke(&RandomEffButton::RandomEffect, engine::Random::Range(0.f, 2.f)); }

void RandomEffButton::RandomEffect() {
  // The integer upper bound is exclusive: the draw is 1, 2 or 3, and default stands for 3.
  switch (engine::Random::Range(1, 4)) {
    case 1: Swell(); break;
    case 2: Hop(false); break;
    default: Hop(true); break;
  }
}

void RandomEffButton::Swell() {
  engine::Tween::Scale(Object(), {1.3f, 1.3f}, 0.5f).OnComplete(Guarded(*this, [](RandomEffButton& me) {
    engine::Tween::Scale(me.Object(), {1, 1}, 0.5f).OnComplete(Guarded(me, [](RandomEffButton& b) {
      b.ScheduleNext();
    }));
  }));
}

void RandomEffButton::Jump() {
  if (ClipSet(audioJump) && SoundAllowed()) PlayClipOnce(Object(), audioJump, 1.f);
}

void RandomEffButton::Hop(bool spin) {
  Jump();
  float up = spin ? 0.7f : 0.6f;
  // The relative full turn lasts exactly as long as the 0.7 s rise, so the button is upright again
  // when it starts to fall.
  if (spin) engine::Tween::Rotate(Object(), 360.f, up).SetRelative();
  engine::Tween::Move(Object(), PosDefault + kHop, up).OnComplete(Guarded(*this, [](RandomEffButton& me) {
    engine::Tween::Move(me.Object(), me.PosDefault, 0.5f).OnComplete(Guarded(me, [](RandomEffButton& b) {
      b.Land();
    }));
  }));
}

// Squashes and recovers in 0.8 s; a plain hop thus takes 0.6 + 0.5 + 0.8 = 1.9 s before the next
// wait begins.
void RandomEffButton::Land() {
  engine::Tween::Scale(Object(), kSquash, 0.4f).OnComplete(Guarded(*this, [](RandomEffButton& me) {
    engine::Tween::Scale(me.Object(), {1, 1}, 0.4f).OnComplete(Guarded(me, [](RandomEffButton& b) {
      b.ScheduleNext();
    }));
  }));
}

void RandomEffButton::Reflect(engine::TypeBuilder<RandomEffButton>& t) {
  t.Field("PosDefault", &RandomEffButton::PosDefault);
  t.Field("audioJump", &RandomEffButton::audioJump);
  t.Method("RandomEffect", &RandomEffButton::RandomEffect);
}

}  // namespace game
