/*
 * Opens a popup from its icon and, in a separate one-time step, wakes such an icon and destroys
 * the step's own object.
 */
#include "game/minigames/XephinhIcon.h"

#include "engine/core/World.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/minigames/PopUpXephinh.h"

namespace game {

void IconXephinh::ShowPopupXephinh() {
  engine::GameObject* popup = PopUpXephinh.Get();
  if (!popup) return;
  popup->SetActive(true);
  // Called after the object is switched on, so the panel grows on an active popup. The type is
  // qualified because the field PopUpXephinh hides it here.
  if (auto* p = popup->GetComponent<game::PopUpXephinh>()) p->ZoomOut();
}

void IconXephinh::Reflect(engine::TypeBuilder<IconXephinh>& t) {
  t.Field("PopUpXephinh", &IconXephinh::PopUpXephinh);
  t.Method("ShowPopupXephinh", &IconXephinh::ShowPopupXephinh);
}

void ActiveXephinh::ActiveIconXephinh() {
  if (auto* icon = IconXephinh.Get()) icon->Active();
  GetWorld().Destroy(&Object());
}

void ActiveXephinh::Reflect(engine::TypeBuilder<ActiveXephinh>& t) {
  t.Field("IconXephinh", &ActiveXephinh::IconXephinh);
  t.Method("ActiveIconXephinh", &ActiveXephinh::ActiveIconXephinh);
}

}  // namespace game
