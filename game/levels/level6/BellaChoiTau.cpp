/*
 * Plays Bella's train wish as two timed stages: the bubble gives way to the puzzle popup, and the
 * finished puzzle comes back through PopupFinished into Smile, which starts the end of the level.
 */
#include "game/levels/level6/BellaChoiTau.h"

#include "engine/core/World.h"
#include "game/characters/BabyControl.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/shell/FinishScreen.h"

namespace game {

void BellaChoiTau::ShowThink() {
  if (auto* bubble = mythink.Get()) bubble->SetActive(true);
  Invoke(&BellaChoiTau::ShowThinkDone, 2.f);
}

void BellaChoiTau::ShowThinkDone() {
  if (auto* bubble = mythink.Get()) GetWorld().Destroy(bubble);
  if (auto* p = popup.Get()) p->SetActive(true);
}

void BellaChoiTau::Smile() {
  if (auto* b = GetComponent<BabyControl>()) b->Smile();
  // Stands outside the BabyControl check, so a missing smile does not keep the level from ending.
  FinishLevelAfter(finishsc, 2.f);
}

void BellaChoiTau::Reflect(engine::TypeBuilder<BellaChoiTau>& t) {
  t.Field("mythink", &BellaChoiTau::mythink);
  t.Field("popup", &BellaChoiTau::popup);
  t.Field("finishsc", &BellaChoiTau::finishsc);
  t.Method("ShowThink", &BellaChoiTau::ShowThink);
  t.Method("ShowThinkDone", &BellaChoiTau::ShowThinkDone);
  t.Method("Smile", &BellaChoiTau::Smile);
}

}  // namespace game
