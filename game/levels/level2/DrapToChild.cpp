/*
 * Gives three drag items one shared way of being received and leaves only the child's reaction to
 * each type. OnTriggerEnter2D in the base checks the contact, stops the drag, calls React and puts
 * the item away; each derived React calls one method of its child's controller.
 */
#include "game/levels/level2/DrapToChild.h"

#include "engine/physics/Collider2D.h"
#include "game/characters/BellaControl.h"
#include "game/characters/IvyControl.h"
#include "game/characters/JustinControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"

namespace game {

void DrapToChild::OnTriggerEnter2D(engine::Collider2D& other) {
  if (&other != Target.Get()) return;
  auto* drag = GetComponent<DrapItem>();
  // Only a carried item counts: one on its way home brushing past the child
  // must not be taken.
  if (!drag || !drag->moving) return;
  drag->StopMove(true);
  if (auto* e = effManager.Get()) e->CreatEff(&other.Object());
  React();
  // Sent home before it is switched off, so the item is already in its place when it is switched
  // on again.
  drag->SetPosDefault_NotMoveEff();
  Object().SetActive(false);
}

void DrapThubongToIvy::React() {
  if (auto* ivy = ivycontrol.Get()) ivy->OmBupbe();
}

void DrapThubongToIvy::Reflect(engine::TypeBuilder<DrapThubongToIvy>& t) {
  // Adds the base's Target and effManager to this type's fields; without it a scene couldn't set
  // them.
  ReflectItem(t);
  t.Field("ivycontrol", &DrapThubongToIvy::ivycontrol);
}

void DrapDienthoaiToJustin::React() {
  if (auto* justin = justincontrol.Get()) justin->Nghedienthoai();
}

void DrapDienthoaiToJustin::Reflect(engine::TypeBuilder<DrapDienthoaiToJustin>& t) {
  ReflectItem(t);
  t.Field("justincontrol", &DrapDienthoaiToJustin::justincontrol);
}

void DrapKeoToBella::React() {
  // BellaControl here is the member reference, which hides the class of the same name.
  if (auto* bella = BellaControl.Get()) bella->Ankeo();
}

void DrapKeoToBella::Reflect(engine::TypeBuilder<DrapKeoToBella>& t) {
  ReflectItem(t);
  t.Field("BellaControl", &DrapKeoToBella::BellaControl);
}

}  // namespace game
