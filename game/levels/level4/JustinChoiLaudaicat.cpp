/*
 * Plays Justin's part at the sandcastle as two separate chains of delayed calls. The knock-over
 * chain starts at RunPhaLaudai and ends by making Bella's figure draggable; the flag chain starts
 * at ShowThinkCo, waits for the child's move and the planting animation, and ends by opening
 * Bella's wish for the last flag. Both chains leave through the `bella` reference, so if it is
 * empty the story stops there without an error.
 */
#include "game/levels/level4/JustinChoiLaudaicat.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/base/Settings.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level4/BellaXaylaudai.h"

namespace game {

void JustinChoiLaudaicat::Smile() {
  if (auto* baby = GetComponent<BabyControl>()) baby->Smile();
}

void JustinChoiLaudaicat::Start() { Invoke(&JustinChoiLaudaicat::ShowCoForNextAction, 1.f); }

void JustinChoiLaudaicat::ShowCoForNextAction() {
  if (ClipSet(audioshow) && SoundAllowed()) PlayClipOnce(Object(), audioshow, 1.f);
  // Bounded by the list's own size: five entries show the first three, two entries show both, and
  // an empty list shows nothing.
  for (std::size_t i = 0; i < std::min<std::size_t>(3, CoShow.size()); ++i) SetActiveIfThere(CoShow[i], true);
}

// Justin and the castle get their states in the same call, so the two animations start together.
// The delays add up: Bella wakes 4 + 3 = 7 s after this call.
void JustinChoiLaudaicat::RunPhaLaudai() {
  SetAnimatorState(Object(), 3);
  if (engine::GameObject* castle = Laudaicat.Get()) SetAnimatorState(*castle, 2);
  Invoke(&JustinChoiLaudaicat::DonePhaLaudai, 4.f);
}

void JustinChoiLaudaicat::DonePhaLaudai() {
  Smile();
  if (BellaXaylaudai* b = bella.Get())
    if (auto* baby = b->GetComponent<BabyControl>()) baby->Sad();
  Invoke(&JustinChoiLaudaicat::ActiveDragBella, 3.f);
}

void JustinChoiLaudaicat::ActiveDragBella() {
  if (BellaXaylaudai* b = bella.Get()) ActivateNext(&b->Object());
}

void JustinChoiLaudaicat::ShowThinkCo() {
  SetActiveIfThere(ThinkCo, true);
  Invoke(&JustinChoiLaudaicat::ActiveCo2, 1.f);
}

void JustinChoiLaudaicat::ActiveCo2() { ActivateNext(CoActive); }

// The bubble is destroyed here, not hidden, so a later ShowThinkCo would have none to show.
void JustinChoiLaudaicat::RunCamCo2() {
  DestroyIfThere(ThinkCo);
  SetAnimatorState(Object(), 2);
}

void JustinChoiLaudaicat::ShowCoTrenLaudai() { SetActiveIfThere(CoTrenLaudai, true); }

void JustinChoiLaudaicat::DoneCamCo() {
  Smile();
  if (EffDoneAction* effects = effManager.Get()) effects->CreatEff(CoTrenLaudai.Get());
  Invoke(&JustinChoiLaudaicat::BellaShowThinkCamco3, 2.f);
}

void JustinChoiLaudaicat::BellaShowThinkCamco3() {
  if (BellaXaylaudai* b = bella.Get()) b->ShowThinkCo3();
}

void JustinChoiLaudaicat::Reflect(engine::TypeBuilder<JustinChoiLaudaicat>& t) {
  using J = JustinChoiLaudaicat;
  t.Field("ThinkCo", &J::ThinkCo);
  t.Field("CoActive", &J::CoActive);
  t.Field("effManager", &J::effManager);
  t.Field("CoTrenLaudai", &J::CoTrenLaudai);
  t.Field("CoShow", &J::CoShow);
  t.Field("audioshow", &J::audioshow);
  t.Field("bella", &J::bella);
  t.Field("Laudaicat", &J::Laudaicat);
  t.Method("ShowCoForNextAction", &J::ShowCoForNextAction);
  t.Method("RunPhaLaudai", &J::RunPhaLaudai);
  t.Method("DonePhaLaudai", &J::DonePhaLaudai);
  t.Method("ActiveDragBella", &J::ActiveDragBella);
  t.Method("ShowThinkCo", &J::ShowThinkCo);
  t.Method("ActiveCo2", &J::ActiveCo2);
  t.Method("RunCamCo2", &J::RunCamCo2);
  t.Method("ShowCoTrenLaudai", &J::ShowCoTrenLaudai);
  t.Method("DoneCamCo", &J::DoneCamCo);
  t.Method("BellaShowThinkCamco3", &J::BellaShowThinkCamco3);
}

}  // namespace game
