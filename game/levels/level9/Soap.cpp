#include "game/levels/level9/Soap.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/kit/LevelSteps.h"

namespace game {

namespace {
bool On(const engine::ObjectRef& o) { return o && o->ActiveSelf(); }
}  // namespace

void Soap::OnTriggerStay2D(engine::Collider2D& other) {
  // Contact stay comes once per physics step, so each one is a fixed step of rubbing.
  const float step = engine::Clock::fixedDeltaTime;
  if (&other == Target1.Get()) time1 += step;
  if (&other == Target2.Get()) time2 += step;
  if (time1 > 1.f)
    if (auto* b = bubble1.Get()) b->SetActive(true);
  if (time2 > 1.f)
    if (auto* b = bubble2.Get()) b->SetActive(true);
  // Asked again at every step while this holds; the first call to run removes
  // this script, and its pending calls with it.
  if (On(bubble1) && On(bubble2) && time1 >= 3.f && time2 >= 3.f) Invoke(&Soap::ActiveVannuoc, 2.f);
}

void Soap::ActiveVannuoc() {
  auto* drag = GetComponent<DrapItem>();
  if (drag) drag->StopMove(true);
  ActivateNext(Vannuoc);
  if (drag) drag->SetPosDefault_MoveEff();
  GetWorld().Destroy(this);
}

void Soap::Reflect(engine::TypeBuilder<Soap>& t) {
  t.Field("Target1", &Soap::Target1);
  t.Field("Target2", &Soap::Target2);
  t.Field("bubble1", &Soap::bubble1);
  t.Field("bubble2", &Soap::bubble2);
  t.Field("Vannuoc", &Soap::Vannuoc);
  t.Field("time1", &Soap::time1);
  t.Field("time2", &Soap::time2);
  t.Method("ActiveVannuoc", &Soap::ActiveVannuoc);
}

}  // namespace game
