/*
 * Plays a bath toy's step: contact stops the drag, shows the toy's action object and celebrates at
 * once, and Next hands over 3 s later. The toy stays in the scene at zero scale during the wait,
 * because the delayed call is its own.
 */
#include "game/levels/level10/KeoDochoiTrongLucTam.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level10/BathChild.h"
#include "game/levels/level10/Lv10Manager.h"

namespace game {

void KeoDochoiTrongLucTam::OnTriggerEnter2D(engine::Collider2D& other) {
  // Contacts with other colliders are ignored, and so is the target once this toy's collider is
  // off; otherwise a repeated contact would celebrate again and queue a second Next.
  if (&other != Target.Get() || !ColliderEnabled(Object())) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  SetActiveIfThere(myAction, true);
  // The praise comes at the start of the action, so Next has nothing left but the hand-over.
  if (auto* e = effmanager.Get()) e->CreatEff(effTransform.Get());
  SmileAll(babycontrol);
  Object().SetLocalScale({0, 0});
  Invoke(&KeoDochoiTrongLucTam::Next, 3.f);
}

// The next step is activated even when no manager is set; in that case the tray is not changed.
void KeoDochoiTrongLucTam::Next() {
  ActivateNext(NextItem);
  // Last: the tray's swap takes this toy away.
  if (auto* m = manager.Get()) m->ShowItem6();
}

void KeoDochoiTrongLucTam::Reflect(engine::TypeBuilder<KeoDochoiTrongLucTam>& t) {
  t.Field("Target", &KeoDochoiTrongLucTam::Target);
  t.Field("myAction", &KeoDochoiTrongLucTam::myAction);
  t.Field("babycontrol", &KeoDochoiTrongLucTam::babycontrol);
  t.Field("effmanager", &KeoDochoiTrongLucTam::effmanager);
  t.Field("effTransform", &KeoDochoiTrongLucTam::effTransform);
  t.Field("NextItem", &KeoDochoiTrongLucTam::NextItem);
  t.Field("manager", &KeoDochoiTrongLucTam::manager);
  t.Method("Next", &KeoDochoiTrongLucTam::Next);
}

}  // namespace game
