/*
 * Lets the tank fish eat once for each time BellaTaoBecacanh sets EnableEat, then returns it to
 * state 0 by timer.
 */
#include "game/levels/level7/FishInBesinhcanh.h"

#include "engine/anim/Animator.h"

namespace game {

namespace {
void SetState(engine::Component& c, int state) {
  if (auto* a = c.GetComponent<engine::Animator>()) a->SetInteger("state", state);
}
}  // namespace

void FishInBesinhcanh::CheckEat() {
  if (!EnableEat) return;
  // Cleared before the animation starts, so further calls during the 8 s neither restart it nor
  // queue another DF.
  EnableEat = false;
  SetState(*this, 1);
  Invoke(&FishInBesinhcanh::DF, 8.f);
}

void FishInBesinhcanh::DF() { SetState(*this, 0); }

void FishInBesinhcanh::Reflect(engine::TypeBuilder<FishInBesinhcanh>& t) {
  t.Field("EnableEat", &FishInBesinhcanh::EnableEat);
  t.Method("CheckEat", &FishInBesinhcanh::CheckEat);
  t.Method("DF", &FishInBesinhcanh::DF);
}

void Fish::Reflect(engine::TypeBuilder<Fish>& t) {
  t.Field("EnableEat", &Fish::EnableEat);
  t.Method("CheckEat", &Fish::CheckEat);
}

}  // namespace game
