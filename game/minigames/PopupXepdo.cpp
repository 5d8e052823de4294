/*
 * Opens and closes the packing popup through tween callbacks. Start calls ZoomOut, whose end runs
 * ShowElement to switch on the places and set timers for the pieces and the close button. ZoomIn
 * shrinks the panel, and its end runs CheckDonePopup, which either hides the popup for later or
 * reports to grDondo and destroys it.
 */
#include "game/minigames/PopupXepdo.h"

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/minigames/PopupDone.h"

namespace game {

namespace {
constexpr float kGrowSeconds = 1.f;
constexpr float kCloseButtonAfterSeconds = 2.f;
const engine::Vec2 kSmall{0.1f, 0.1f};
}  // namespace

void PopupXepdo::Start() { ZoomOut(); }

void PopupXepdo::ZoomOut() {
  engine::GameObject* panel = root.Get();
  if (!panel) return;
  // Set before the tween, so the growth runs from 0.1 to 1 whatever scale the panel had.
  panel->SetLocalScale(kSmall);
  PlayOwn(audio_zoomout);
  engine::Tween::Scale(*panel, {1, 1}, kGrowSeconds).OnComplete(Guarded(*this, [](PopupXepdo& me) {
    me.ShowElement();
  }));
}

void PopupXepdo::ShowElement() {
  // If ZoomOut runs again, its callback arrives here again; the flag keeps the elements and timers
  // from being started twice.
  if (IsShowElement) return;
  IsShowElement = true;
  for (const engine::ObjectRef& t : Targets)
    if (auto* o = t.Get()) o->SetActive(true);
  Invoke(&PopupXepdo::ShowAllItem, 0.f);
  Invoke(&PopupXepdo::ShowButtonClose, kCloseButtonAfterSeconds);
}

void PopupXepdo::ShowAllItem() {
  for (const engine::ObjectRef& item : Items)
    if (auto* o = item.Get()) o->SetActive(true);
}

void PopupXepdo::ShowButtonClose() {
  if (auto* b = BtClose.Get()) b->SetActive(true);
}

void PopupXepdo::ZoomIn() {
  CancelInvoke();
  engine::GameObject* panel = root.Get();
  if (!panel) return;
  PlayOwn(audio_zoomin);
  engine::Tween::Scale(*panel, kSmall, kGrowSeconds).OnComplete(Guarded(*this, [](PopupXepdo& me) {
    me.CheckDonePopup();
  }));
  engine::Tween::Rotate(*panel, 360.f, kGrowSeconds).SetRelative();
}

void PopupXepdo::CheckDonePopup() {
  // Decided only once the panel has shrunk, so closing with pieces still unpacked keeps the popup
  // and does not tell grDondo.
  if (!AllDone()) {
    HideForLater();
    return;
  }
  TellPopupDone(grDondo.Get());
  GetWorld().Destroy(&Object());
}

void PopupXepdo::Reflect(engine::TypeBuilder<PopupXepdo>& t) {
  t.Base<ArrangePopup>();
  t.Field("Targets", &PopupXepdo::Targets);
  t.Field("Items", &PopupXepdo::Items);
  t.Field("BtClose", &PopupXepdo::BtClose);
  t.Field("grDondo", &PopupXepdo::grDondo);
  t.Field("IsShowElement", &PopupXepdo::IsShowElement);
  t.Method("ShowElement", &PopupXepdo::ShowElement);
  t.Method("ShowAllItem", &PopupXepdo::ShowAllItem);
  t.Method("ShowButtonClose", &PopupXepdo::ShowButtonClose);
  t.Method("CheckDonePopup", &PopupXepdo::CheckDonePopup);
}

}  // namespace game
