/*
 * Supplies the puzzle's own parts of the IconPopup cycle: recording pieces, closing when complete,
 * and the handover in Next. A placed piece sets its flag and schedules a check, and a successful
 * check enters the base class's ZoomIn.
 */
#include "game/minigames/PopupGheptranh.h"

#include "engine/core/World.h"
#include "game/characters/BabyControl.h"
#include "game/characters/CharControl.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/minigames/PopupPanel.h"

namespace game {

void PopupGheptranh::DoneStepIndex(int indexStep) {
  SetFlag(IsDoneSteps, indexStep);
  // Every piece schedules its own check. If the last two land at 0 s and 0.4 s, the check at 1 s
  // already finds all flags set and closes; ZoomIn then cancels the one due at 1.4 s.
  Invoke(&PopupGheptranh::CheckDoneGrAfterFinishStep, 1.f);
}

void PopupGheptranh::CheckDoneGrAfterFinishStep() {
  if (Finished()) ZoomIn();
}

void PopupGheptranh::OnClose() {
  if (auto* c = charcontrol.Get()) c->Smile();
}

void PopupGheptranh::Next() {
  if (auto* icon = MyIconUse.Get()) GetWorld().Destroy(&icon->Object());
  if (auto* draw = IconDraw.Get()) draw->SetActive(true);
  if (auto* next = NextIconUse.Get()) next->Active();
  // Last, because the lines above still read this popup's members.
  GetWorld().Destroy(&Object());
}

void PopupGheptranh::Reflect(engine::TypeBuilder<PopupGheptranh>& t) {
  ReflectIconPopup(t);
  t.Field("charcontrol", &PopupGheptranh::charcontrol);
  t.Field("IconDraw", &PopupGheptranh::IconDraw);
  t.Method("DoneStepIndex", &PopupGheptranh::DoneStepIndex);
  t.Method("CheckDoneGrAfterFinishStep", &PopupGheptranh::CheckDoneGrAfterFinishStep);
  t.Method("Next", &PopupGheptranh::Next);
}

}  // namespace game
