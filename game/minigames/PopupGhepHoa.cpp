#include "game/minigames/PopupGhepHoa.h"

#include "engine/core/World.h"
#include "game/base/Guarded.h"
#include "game/characters/CharControl.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/minigames/PopupDone.h"
#include "game/minigames/PopupPanel.h"

namespace game {

namespace {
void SetActiveIfSet(const engine::ObjectRef& object, bool on) {
  if (auto* o = object.Get()) o->SetActive(on);
}
}  // namespace

void PopupGhepHoa::Awake() {
  // Smaller than the 0.1 a close shrinks to, so the first opening grows from nearly a point and
  // later ones from a small panel.
  if (auto* r = root.Get()) r->SetLocalScale({0.01f, 0.01f});
}

void PopupGhepHoa::Show() {
  closing = false;
  PlayPanelClip(Object(), audiozoomout, true);
  if (auto* r = root.Get()) GrowPanel(*r, 1.f, engine::Ease::Linear);
  // Only until a first step has been woken; on a reopening the current step is already awake, and
  // another call would skip ahead.
  if (!IsActiveFirst) Invoke(&PopupGhepHoa::ActiveItem, 1.f);
}

// Each call wakes one step, so it takes one call more than there are steps to finish. With three
// steps, calls one to three wake indexes 0, 1 and 2; the fourth finds 3 >= 3 and starts the
// ending. An empty list ends on the first call.
void PopupGhepHoa::ActiveItem() {
  if (indexActive >= static_cast<int>(ItemDrapActive.size())) {
    // Set before the 1 s wait, so a close from this moment on counts as finished in CheckDone.
    IsFinishGr = true;
    Invoke(&PopupGhepHoa::ShowEffDone, 1.f);
    return;
  }
  IsActiveFirst = true;
  if (auto* step = ItemDrapActive[static_cast<std::size_t>(indexActive)].Get()) step->Active();
  ++indexActive;
}

void PopupGhepHoa::ShowEffDone() {
  SetActiveIfSet(BinhHoaOld, false);
  SetActiveIfSet(BinhHoaEff, true);
  Invoke(&PopupGhepHoa::FinishEffDone, 3.f);
}

void PopupGhepHoa::FinishEffDone() {
  // The icon goes before the close starts, since a finished popup is never reopened.
  if (auto* icon = IconShowGr.Get()) GetWorld().Destroy(icon);
  SetActiveIfSet(BinhHoaDone, true);
  SetActiveIfSet(BinhHoaOld, true);
  SetActiveIfSet(BinhHoaEff, false);
  ClosePopup();
}

void PopupGhepHoa::ClosePopup() {
  if (closing) return;
  auto* r = root.Get();
  if (!r) return;
  closing = true;
  PlayPanelClip(Object(), audiozoomin, true);
  ShrinkPanel(*r, {0.1f, 0.1f}, 1.f, Guarded(*this, [](PopupGhepHoa& self) { self.CheckDone(); }));
}

void PopupGhepHoa::CheckDone() {
  closing = false;
  if (IsFinishGr) {
    if (auto* c = charcontrol.Get()) c->Smile();
    TellPopupDone(Ivy.Get());
    GetWorld().Destroy(&Object());
  } else {
    if (auto* icon = IconShowGr.Get())
      if (auto* a = icon->GetComponent<ActiveToPlay>()) a->Active();
    Object().SetActive(false);
  }
}

// `IsActiveFirst`, `indexActive` and `IsFinishGr` are not listed: they are running state and begin
// at their header defaults.
void PopupGhepHoa::Reflect(engine::TypeBuilder<PopupGhepHoa>& t) {
  t.Field("root", &PopupGhepHoa::root);
  t.Field("ItemDrapActive", &PopupGhepHoa::ItemDrapActive);
  t.Field("audiozoomout", &PopupGhepHoa::audiozoomout);
  t.Field("audiozoomin", &PopupGhepHoa::audiozoomin);
  t.Field("IconShowGr", &PopupGhepHoa::IconShowGr);
  t.Field("BinhHoaOld", &PopupGhepHoa::BinhHoaOld);
  t.Field("BinhHoaDone", &PopupGhepHoa::BinhHoaDone);
  t.Field("BinhHoaEff", &PopupGhepHoa::BinhHoaEff);
  t.Field("Ivy", &PopupGhepHoa::Ivy);
  t.Field("charcontrol", &PopupGhepHoa::charcontrol);
  t.Method("Show", &PopupGhepHoa::Show);
  t.Method("ActiveItem", &PopupGhepHoa::ActiveItem);
  t.Method("ShowEffDone", &PopupGhepHoa::ShowEffDone);
  t.Method("FinishEffDone", &PopupGhepHoa::FinishEffDone);
  t.Method("ClosePopup", &PopupGhepHoa::ClosePopup);
  t.Method("CheckDone", &PopupGhepHoa::CheckDone);
}

void ShowPopupGhephoa::Show() {
  if (auto* bubble = mythink.Get()) GetWorld().Destroy(bubble);
  auto* popup = Popup.Get();
  if (!popup) return;
  popup->SetActive(true);
  if (auto* p = popup->GetComponent<PopupGhepHoa>()) p->Show();
}

void ShowPopupGhephoa::Reflect(engine::TypeBuilder<ShowPopupGhephoa>& t) {
  t.Field("Popup", &ShowPopupGhephoa::Popup);
  t.Field("mythink", &ShowPopupGhephoa::mythink);
  t.Method("Show", &ShowPopupGhephoa::Show);
}

}  // namespace game
