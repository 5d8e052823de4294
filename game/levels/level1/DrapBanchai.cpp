/*
 * Zooms in when the brush is touched, and on contact with the target collider stops the drag,
 * switches on the action object and destroys the brush.
 */
#include "game/levels/level1/DrapBanchai.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/Zoom1.h"

namespace game {

void DrapBanchai::OnMouseDown() {
  if (auto* z = zoom.Get()) z->Phongto_Dau();
}

void DrapBanchai::OnTriggerEnter2D(engine::Collider2D& other) {
  // Destruction takes effect later than the call, so the IsDestroyed test keeps a second contact
  // from repeating the hand-over.
  if (&other != Target.Get() || Object().IsDestroyed()) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  if (auto* a = Action.Get()) a->SetActive(true);
  GetWorld().Destroy(&Object());
}

void DrapBanchai::Reflect(engine::TypeBuilder<DrapBanchai>& t) {
  t.Field("Target", &DrapBanchai::Target);
  t.Field("Action", &DrapBanchai::Action);
  t.Field("zoom", &DrapBanchai::zoom);
}

}  // namespace game
