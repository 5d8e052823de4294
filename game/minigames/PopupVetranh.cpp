/*
 * Records finished steps of the colouring popup and, in Next, passes control on before destroying
 * it.
 */
#include "game/minigames/PopupVetranh.h"

#include "engine/core/World.h"
#include "game/characters/BabyControl.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/minigames/PopupDone.h"
#include "game/minigames/PopupPanel.h"

namespace game {

void PopupVetranh::DoneStepIndex(int indexStep) { SetFlag(IsDoneSteps, indexStep); }

void PopupVetranh::Next() {
  // The manager hears of the end only when no next icon is set, so one of the two takes over,
  // never both.
  if (auto* next = NextIconUse.Get()) next->Active();
  else TellPopupDone(Manager.Get());
  GetWorld().Destroy(&Object());
}

void PopupVetranh::Reflect(engine::TypeBuilder<PopupVetranh>& t) {
  ReflectIconPopup(t);
  t.Field("Manager", &PopupVetranh::Manager);
  t.Method("DoneStepIndex", &PopupVetranh::DoneStepIndex);
  t.Method("Next", &PopupVetranh::Next);
}

}  // namespace game
