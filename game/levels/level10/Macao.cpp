/*
 * Handles the moment the clothes touch Target: it stops the drag, dresses the first active child,
 * plays the effect, tells the manager to end the bath and destroys its own object. The index found
 * in character also picks the entry in Ao, so both lists must keep the same order.
 */
#include "game/levels/level10/Macao.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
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

void Macao::OnTriggerEnter2D(engine::Collider2D& other) {
  // The item's own collider must be on too; a contact while it is off changes nothing.
  if (&other != Target.Get() || !ColliderEnabled(Object())) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  // A negative index means no child is active: dressing is skipped, but the steps below still run,
  // so the level goes on.
  if (int i = FirstActive(character); i >= 0) {
    if (static_cast<std::size_t>(i) < Ao.size()) SetActiveIfThere(Ao[i], true);
    if (auto* b = character[i]->GetComponent<BabyControl>()) b->Smile();
  }
  if (auto* e = effManager.Get()) e->CreatEff(&other.Object());
  if (auto* m = manager.Get()) m->NextGroup2();
  // Comes last, since the steps above still use this object's components and references.
  GetWorld().Destroy(&Object());
}

void Macao::Reflect(engine::TypeBuilder<Macao>& t) {
  t.Field("Target", &Macao::Target);
  t.Field("character", &Macao::character);
  t.Field("Ao", &Macao::Ao);
  t.Field("effManager", &Macao::effManager);
  t.Field("manager", &Macao::manager);
}

}  // namespace game
