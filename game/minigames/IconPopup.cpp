/*
 * Runs the open and close cycle shared by icon popups, leaving the outcome to the flags in
 * IsDoneSteps. ZoomIn starts the shrink, whose completion calls CheckDonePopup to choose between
 * finishing and hiding. `closing` spans exactly that interval.
 */
#include "game/minigames/IconPopup.h"

#include "game/base/Guarded.h"
#include "game/characters/BabyControl.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/minigames/PopupPanel.h"

namespace game {

void IconPopup::Awake() {
  if (auto* r = root.Get()) r->SetLocalScale({0.1f, 0.1f});
}

void IconPopup::ZoomOut() {
  closing = false;
  PlayPanelClip(Object(), audio_zoomout, false);
  if (auto* r = root.Get()) GrowPanel(*r, 1.f, engine::Ease::OutBounce);
}

void IconPopup::ZoomIn() {
  // Comes before both early returns, so delayed calls are dropped even when the close itself is
  // ignored or there is no panel.
  CancelInvoke();
  if (closing) return;
  auto* r = root.Get();
  if (!r) return;
  closing = true;
  PlayPanelClip(Object(), audio_zoomin, false);
  ShrinkPanel(*r, {0.1f, 0.1f}, 0.7f, Guarded(*this, [](IconPopup& self) { self.CheckDonePopup(); }));
}

bool IconPopup::Finished() const { return AllSet(IsDoneSteps); }

void IconPopup::CheckDonePopup() {
  closing = false;
  if (Finished()) {
    // Scaled to nothing but not switched off or destroyed: this object still has to run Next 2 s
    // later.
    Object().SetLocalScale({0, 0});
    if (auto* b = babycontrol.Get()) b->Smile();
    OnClose();
    Invoke(&IconPopup::Next, 2.f);
  } else {
    if (auto* icon = MyIconUse.Get()) icon->Active();
    OnClose();
    Object().SetActive(false);
  }
}

void PopupIcon::ShowPopup() {
  auto* popup = Popup.Get();
  if (!popup) return;
  // An early close left the popup switched off, so it is switched back on before growing.
  popup->SetActive(true);
  if (auto* p = popup->GetComponent<IconPopup>()) p->ZoomOut();
}

}  // namespace game
