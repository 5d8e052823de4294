/*
 * Plays the drying and the end of the level as one timed chain: Open starts it, Next follows after
 * 6 s, ChangeGr 2 s later, and the finish is asked for with another 2 s, 10 s in all. Next undoes
 * what Open began, so the air, the hum and the hand pose have to be changed in both.
 */
#include "game/levels/level9/Maysaykhonuoc.h"

#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/shell/FinishScreen.h"

namespace game {

// The position is relative to the hand's parent: handDryPosition puts it under the air, and {0, 0}
// returns it to the parent's origin.
void Maysaykhonuoc::SetHand(engine::Vec2 localPosition, int state) {
  auto* hand = Hand.Get();
  if (!hand) return;
  hand->SetLocalPosition(localPosition);
  SetAnimatorState(*hand, state);
}

void Maysaykhonuoc::Open() {
  SetActiveIfThere(smokeeff, true);
  SetHand(handDryPosition, 1);
  StartLoop(Object(), audioeff);
  Invoke(&Maysaykhonuoc::Next, 6.f);
}

void Maysaykhonuoc::Next() {
  SetHand({0, 0}, 0);
  SetActiveIfThere(smokeeff, false);
  CelebrateLastStep(GetWorld(), effTransform.Get());
  StopLoop(Object());
  Invoke(&Maysaykhonuoc::ChangeGr, 2.f);
}

void Maysaykhonuoc::ChangeGr() {
  if (auto* b = bella.Get()) b->Smile();
  SetActiveIfThere(effdone, true);
  SetActiveIfThere(gr1, true);
  if (auto* g = gr2.Get()) g->SetPosition({10, 10});  // out of view, left on
  FinishLevelAfter(finishsc, 2.f);
}

void Maysaykhonuoc::Reflect(engine::TypeBuilder<Maysaykhonuoc>& t) {
  t.Field("smokeeff", &Maysaykhonuoc::smokeeff);
  t.Field("audioeff", &Maysaykhonuoc::audioeff);
  t.Field("Hand", &Maysaykhonuoc::Hand);
  t.Field("handDryPosition", &Maysaykhonuoc::handDryPosition);
  t.Field("effTransform", &Maysaykhonuoc::effTransform);
  t.Field("gr2", &Maysaykhonuoc::gr2);
  t.Field("gr1", &Maysaykhonuoc::gr1);
  t.Field("effdone", &Maysaykhonuoc::effdone);
  t.Field("bella", &Maysaykhonuoc::bella);
  t.Field("finishsc", &Maysaykhonuoc::finishsc);
  t.Method("Open", &Maysaykhonuoc::Open);
  t.Method("Next", &Maysaykhonuoc::Next);
  t.Method("ChangeGr", &Maysaykhonuoc::ChangeGr);
}

}  // namespace game
