/*
 * Delivers the finished robot: touching Justin's collider ends the drag, triggers the effect and
 * his Smile, and parks the robot beside him.
 */
#include "game/levels/level6/KeoRobot.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level6/JustinChoiRobot.h"

namespace game {

void KeoRobot::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Collider2D* justin = Target.Get();
  // Also covers an unset Target: no collider's address equals null, so justin is valid below.
  if (&other != justin) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  if (auto* e = effmanager.Get()) e->CreatEff(&justin->Object());
  if (auto* wish = justin->Object().GetComponent<JustinChoiRobot>()) wish->Smile();
  // Without a PlaceDone the robot stays where it was dropped.
  if (auto* place = PlaceDone.Get()) Object().SetPosition(place->Position());
  SetEnabled(false);  // given for good: no second delivery
}

void KeoRobot::Reflect(engine::TypeBuilder<KeoRobot>& t) {
  t.Field("Target", &KeoRobot::Target);
  t.Field("effmanager", &KeoRobot::effmanager);
  t.Field("PlaceDone", &KeoRobot::PlaceDone);
}

}  // namespace game
