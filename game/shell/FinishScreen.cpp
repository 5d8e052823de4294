/*
 * Ends a level in one or two steps. Without a checklist Finish goes straight to ShowPopupFinish.
 * With one it shows the checklist and stops there, until Call_ShowPopupFinish schedules the same
 * last step. Both ways therefore end in ShowPopupFinish, which sets the final state of the button
 * and the two popups.
 */
#include "game/shell/FinishScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/shell/PopupFinishScreen.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
// The scene's sound player plays the popups' clips. A level scene that forgot
// it still ends (the popup shows, silently) with a line that points at the fault.
void PlaySceneClip(const engine::World& world, void (SoundEffect::*clip)(), const char* name) {
  // The clip is a pointer to a SoundEffect method, so one lookup serves every clip; the name is
  // used only in the error line.
  if (SoundEffect* player = SoundEffect::Find(world)) (player->*clip)();
  else engine::Log::Error(std::string("FinishScreen: no BGScreen sound player for ") + name);
}

// An unwired reference is skipped, which lets ShowPopupFinish treat levels with and without a
// checklist alike.
void SetActive(const engine::ObjectRef& ref, bool on) {
  if (engine::GameObject* o = ref.Get()) o->SetActive(on);
}
}  // namespace

void FinishScreen::Finish() {
  if (!PopupChecklist) {
    ShowPopupFinish();
    return;
  }
  PlaySceneClip(GetWorld(), &SoundEffect::PlayAudioShowChecklist, "PlayAudioShowChecklist");
  SetActive(PopupChecklist, true);
}

void FinishScreen::Call_ShowPopupFinish() {
  engine::Log::Debug("Call_ShowPopupFinish");
  // The checklist stays on screen during this second, because ShowPopupFinish is what switches it
  // off.
  Invoke(&FinishScreen::ShowPopupFinish, 1.f);
}

void FinishScreen::ShowPopupFinish() {
  SetActive(btNext, false);
  PlaySceneClip(GetWorld(), &SoundEffect::PlayAudioFinishScreen, "PlayAudioFinishScreen");
  SetActive(PopupFinish, true);
  SetActive(PopupChecklist, false);
}

void FinishScreen::Reflect(engine::TypeBuilder<FinishScreen>& t) {
  t.Field("btNext", &FinishScreen::btNext);
  t.Field("PopupChecklist", &FinishScreen::PopupChecklist);
  t.Field("PopupFinish", &FinishScreen::PopupFinish);
  t.Method("Finish", &FinishScreen::Finish);
  t.Method("Call_ShowPopupFinish", &FinishScreen::Call_ShowPopupFinish);
  t.Method("ShowPopupFinish", &FinishScreen::ShowPopupFinish);
}

void RegisterFinishTypes() {
  engine::Registry::Register<FinishScreen>("FinishScreen");
  engine::Registry::Register<PopupFinishScreen>("PopupFinishScreen");
}

}  // namespace game
