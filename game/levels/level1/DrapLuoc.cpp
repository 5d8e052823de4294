/*
 * Runs the comb's part of the level in two stages: DoneItem settles the comb and starts the smile,
 * then Next, on a delay, changes the view and brings the icon bar back. DoneItem is registered by
 * name and is not called from within this class.
 */
#include "game/levels/level1/DrapLuoc.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/characters/CharControl.h"
#include "game/effects/TweenManager.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/Zoom1.h"
#include "game/base/Paused.h"
#include "game/shell/UI1.h"

namespace game {

namespace {
constexpr float kNextAfterSeconds = 2.f;
}

void DrapLuoc::OnMouseDown() {
  // A touch during a pause must not move the camera behind the pause.
  if (GamePaused(*this)) return;
  if (auto* z = zoom.Get()) z->Phongto_Dau();
}

void DrapLuoc::DoneItem() {
  engine::Log::Debug("done");
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  if (auto* c = charcontrol.Get()) c->Smile();
  if (auto* slide = GetComponent<TweenManager>()) slide->MoveBackPositionDefault(false);
  // The delayed call belongs to this script, so the comb has to exist until Next has run; that is
  // why Next, not DoneItem, destroys it.
  Invoke(&DrapLuoc::Next, kNextAfterSeconds);
}

void DrapLuoc::Next() {
  if (auto* z = zoom.Get()) z->Thunho();
  if (auto* bar = ui.Get()) {
    bar->MoveInScreen();
    bar->Call_ActiveIcon_1();
  }
  GetWorld().Destroy(&Object());
}

void DrapLuoc::Reflect(engine::TypeBuilder<DrapLuoc>& t) {
  t.Field("zoom", &DrapLuoc::zoom);
  t.Field("charcontrol", &DrapLuoc::charcontrol);
  t.Field("ui", &DrapLuoc::ui);
  t.Method("DoneItem", &DrapLuoc::DoneItem);
  t.Method("Next", &DrapLuoc::Next);
}

}  // namespace game
