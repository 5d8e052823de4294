/*
 * Answers two calls made from outside: one opens the packing popup, the other turns the finished
 * packing into the dressing stage. References are looked up at the moment of use and tested, so an
 * unset one skips its own step and the others still run.
 */
#include "game/levels/level1/Dotrenban.h"

#include "engine/core/World.h"
#include "game/interaction/Zoom1.h"
#include "game/levels/level1/Level1Sound.h"
#include "game/minigames/PopupXepdo.h"

namespace game {

void Dotrenban::ShowPopupDondo() {
  engine::GameObject* popup = PopupControl.Get();
  if (!popup) return;
  popup->SetActive(true);
  // The popup object is switched on before ZoomOut is called; if it carries no PopupXepdo it still
  // opens, just without that call.
  if (auto* p = popup->GetComponent<PopupXepdo>()) p->ZoomOut();
}

void Dotrenban::DoneGr() {
  // The clip is dropped, not queued, when this object's source is already playing.
  PlayOnceIfQuiet(Object(), audioshow);
  if (auto* b = BtCapture.Get()) b->SetActive(true);
  if (auto* g = GuiDress.Get()) g->SetActive(true);
  if (auto* g = GrBefore.Get()) GetWorld().Destroy(g);
  if (auto* z = zoom.Get()) z->Thunho_Fullbody();
  if (auto* g = GrAfter.Get()) g->SetActive(true);
}

void Dotrenban::Reflect(engine::TypeBuilder<Dotrenban>& t) {
  t.Field("GrBefore", &Dotrenban::GrBefore);
  t.Field("GrAfter", &Dotrenban::GrAfter);
  t.Field("PopupControl", &Dotrenban::PopupControl);
  t.Field("GuiDress", &Dotrenban::GuiDress);
  t.Field("BtCapture", &Dotrenban::BtCapture);
  t.Field("audioshow", &Dotrenban::audioshow);
  t.Field("zoom", &Dotrenban::zoom);
  t.Method("ShowPopupDondo", &Dotrenban::ShowPopupDondo);
  t.Method("DoneGr", &Dotrenban::DoneGr);
}

}  // namespace game
