/*
 * Keeps an object in an endless idle loop: Wait picks a delay, RandomEffect picks a motion, and
 * the motion's last tween calls Wait again. Because the next delay starts only there, two motions
 * from this loop never overlap.
 */
#include "game/shell/RandomHomeBG.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/base/Settings.h"

namespace game {

namespace {
// One link of a chain of tweens: run `next` on the component once `t` ends.
template <class F>
void Then(engine::TweenHandle t, RandomHomeBG& owner, F next) {
  t.OnComplete(Guarded(owner, std::move(next)));
}
}  // namespace

void RandomHomeBG::Start() {
  // The rest position is taken from the scene at start, replacing any value set in the field. Jump
  // measures from it and returns to it, so repeated jumps do not drift.
  PosDefault = Object().Position();
  Wait();
}

void RandomHomeBG::Wait() { Invoke(&RandomHomeBG::RandomEffect, engine::Random::Range(2.f, 4.f)); }

void RandomHomeBG::RandomEffect() {
  // The upper bound is exclusive for integers, so the draw is 1 or 2 and each motion has an even
  // chance.
  if (engine::Random::Range(1, 3) == 1) Swell();
  else Jump();
}

void RandomHomeBG::Swell() {
  Then(engine::Tween::Scale(Object(), {1.1f, 1.1f}, 0.5f), *this, [](RandomHomeBG& me) {
    Then(engine::Tween::Scale(me.Object(), {1, 1}, 0.5f), me, [](RandomHomeBG& m) { m.Wait(); });
  });
}

void RandomHomeBG::Jump() {
  PlayAudio();
  // Takes 0.6 s up, 0.5 s down, 0.3 s to squash and 0.3 s to recover, 1.7 s in all before the next
  // wait.
  Then(engine::Tween::Move(Object(), PosDefault + engine::Vec2{0, 0.15f}, 0.6f), *this, [](RandomHomeBG& me) {
    Then(engine::Tween::Move(me.Object(), me.PosDefault, 0.5f), me, [](RandomHomeBG& m) {
      Then(engine::Tween::Scale(m.Object(), {1, 0.9f}, 0.3f), m, [](RandomHomeBG& l) {
        Then(engine::Tween::Scale(l.Object(), {1, 1}, 0.3f), l, [](RandomHomeBG& e) { e.Wait(); });
      });
    });
  });
}

void RandomHomeBG::PlayAudio() {
  if (SoundAllowed()) PlayClipOnce(Object(), audioJump, 1.f);
}

void RandomHomeBG::Reflect(engine::TypeBuilder<RandomHomeBG>& t) {
  t.Field("PosDefault", &RandomHomeBG::PosDefault);
  t.Field("audioJump", &RandomHomeBG::audioJump);
  t.Method("RandomEffect", &RandomHomeBG::RandomEffect);
  t.Method("PlayAudio", &RandomHomeBG::PlayAudio);
}

}  // namespace game
