/*
 * Records finished steps by index and, when the popup ends, passes control on and destroys the
 * popup's object.
 */
#include "game/minigames/PopupVetranh.h"

#include "engine/core/World.h"
#include "game/characters/BabyControl.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/minigames/PopupPanel.h"

namespace game {

void PopupVetranh::DoneStepIndex(int indexStep) { SetFlag(IsDoneSteps, indexStep); }

void PopupVetranh::Next() {
  // Only one hand-over is tried: the manager is called just when NextIconUse is empty, and CallOn
  // skips an empty Manager.
  if (auto* next = NextIconUse.Get()) next->Active();
  else CallOn(Manager.Get(), "Lv3Manager", "Call_NhanvatGapmaybay");
  GetWorld().Destroy(&Object());
}

void PopupVetranh::Reflect(engine::TypeBuilder<PopupVetranh>& t) {
  ReflectIconPopup(t);
  t.Field("Manager", &PopupVetranh::Manager);
  t.Method("DoneStepIndex", &PopupVetranh::DoneStepIndex);
  t.Method("Next", &PopupVetranh::Next);
}

}  // namespace game
