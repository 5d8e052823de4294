/*
 * Fades the spots a tool's tip rests on and ends the step when none remain. The trigger handler
 * does the fading and raises Check; Update sees the flag, looks for remaining spots and runs the
 * ending, which wakes the next step through a delayed NextGr.
 */
#include "game/interaction/Nanmun.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/base/Paused.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/RubParts.h"

namespace game {

namespace {
constexpr const char* kSpot = "Mun";
}

void Nanmun::OnTriggerStay2D(engine::Collider2D& other) {
  engine::GameObject& spot = other.Object();
  if (spot.Name() != kSpot || spot.IsDestroyed()) return;
  // From full alpha this takes about 60 physics steps. If NudgeAlpha yields no value, it counts as
  // 0 and the spot goes at once.
  if (NudgeAlpha(spot, -0.01f).value_or(0.f) <= 0.4f) {
    GetWorld().Destroy(&spot);
    PlayFinishSound(Object(), SoundPlay);
  }
  Check = true;
}

void Nanmun::Update() {
  if (!Check || GamePaused(*this) || !NoneLeft(Object(), kSpot)) return;
  // Lowered first so the ending runs once, not every frame.
  Check = false;
  PlayFinishSound(Object(), SoundPlay);
  if (engine::GameObject* at = PosEff.Get()) SpawnAt(eff, at->Position());
  SendToolHome(DrapOf(Parent), false);
  Invoke(&Nanmun::NextGr, 1.f);
}

void Nanmun::NextGr() {
  if (nextItem) nextItem->Active();
}

void Nanmun::Reflect(engine::TypeBuilder<Nanmun>& t) {
  t.Field("Parent", &Nanmun::Parent);
  t.Field("eff", &Nanmun::eff);
  t.Field("PosEff", &Nanmun::PosEff);
  t.Field("SoundPlay", &Nanmun::SoundPlay);
  t.Field("nextItem", &Nanmun::nextItem);
  t.Field("Check", &Nanmun::Check);
  t.Method("NextGr", &Nanmun::NextGr);
}

}  // namespace game
