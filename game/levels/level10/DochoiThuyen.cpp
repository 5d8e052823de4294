/*
 * Plays the toy boat's step: contact hides the boat and shows the sailing one, and Done celebrates
 * 4 s later. The next step wakes 2 s after that, 6 s from the drop, by one of two routes depending
 * on whether a manager is set.
 */
#include "game/levels/level10/DochoiThuyen.h"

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

void DochoiThuyen::OnTriggerEnter2D(engine::Collider2D& other) {
  // The collider test turns away contacts once this object's collider is off, so the step is not
  // started again.
  if (&other != Target.Get() || !ColliderEnabled(Object())) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  SetActiveIfThere(MyAction, true);
  Object().SetLocalScale({0, 0});
  Invoke(&DochoiThuyen::Done, 4.f);
}

void DochoiThuyen::Done() {
  if (auto* e = effmanager.Get()) e->CreatEff(efftransform.Get());
  SmileAll(baby);
  Lv10Manager* m = manager.Get();
  if (!m) {
    // Without a manager there is no tray swap to remove the boat, so its own delayed call can be
    // relied on.
    Invoke(&DochoiThuyen::Next, 2.f);
    return;
  }
  // The swap destroys this boat at the end of the frame, and its delayed
  // calls with it: the manager times the hand-over instead.
  engine::Ref<ActiveToPlay> next = NextItem;
  // The lambda captures a copy of the reference and not this script, which will be gone when it
  // runs. The target is looked up again after the 2 s, so one that has disappeared by then is
  // skipped.
  AfterSeconds(*m, 2.f, [next] {
    if (auto* n = next.Get()) n->Active();
  });
  // The swap comes after the timer is set up, while NextItem can still be read from this boat.
  m->ShowItem7();
}

void DochoiThuyen::Next() {
  if (auto* n = NextItem.Get()) n->Active();
}

void DochoiThuyen::Reflect(engine::TypeBuilder<DochoiThuyen>& t) {
  t.Field("Target", &DochoiThuyen::Target);
  t.Field("MyAction", &DochoiThuyen::MyAction);
  t.Field("baby", &DochoiThuyen::baby);
  t.Field("effmanager", &DochoiThuyen::effmanager);
  t.Field("efftransform", &DochoiThuyen::efftransform);
  t.Field("NextItem", &DochoiThuyen::NextItem);
  t.Field("manager", &DochoiThuyen::manager);
  t.Method("Done", &DochoiThuyen::Done);
  t.Method("Next", &DochoiThuyen::Next);
}

}  // namespace game
