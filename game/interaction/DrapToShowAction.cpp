/*
 * Ends a drag on one particular collider. Start looks up the drag component, and the trigger
 * handler compares addresses, so contact with other colliders does nothing.
 */
#include "game/interaction/DrapToShowAction.h"

#include "engine/physics/Collider2D.h"
#include "game/interaction/DrapItem.h"

namespace game {

void DrapToShowAction::Start() { myDrap = GetComponent<DrapItem>(); }

void DrapToShowAction::OnTriggerEnter2D(engine::Collider2D& other) {
  if (&other != Target.Get()) return;
  // The drag must stop before the trip home: DrapItem expects StopMove first, then exactly one
  // SetPosDefault_… call.
  if (myDrap) myDrap->StopMove(false);
  if (MyAction) MyAction->SetActive(true);
  if (myDrap) myDrap->SetPosDefault_NotMoveEff();
  Object().SetActive(false);
}

void DrapToShowAction::Reflect(engine::TypeBuilder<DrapToShowAction>& t) {
  t.Field("Target", &DrapToShowAction::Target);
  t.Field("MyAction", &DrapToShowAction::MyAction);
  t.Field("myDrap", &DrapToShowAction::myDrap);
}

}  // namespace game
