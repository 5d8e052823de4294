/*
 * Turns a fruit's contact with the right mouth into a meal. SetTarget must run first, because
 * without a mouth every contact is ignored. The contact then stops the drag, calls Eat on the
 * child and removes the fruit.
 */
#include "game/levels/level8/KeoTraicay.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level8/FruitEater.h"

namespace game {

void KeoTraicay::SetTarget(engine::Collider2D* _MouthTarget, engine::GameObject* _CharTarget, bool _IsCharBella,
                           bool _IsCharJustin, bool _IsCharIvy) {
  MouthTarget = _MouthTarget;
  CharTarget = _CharTarget;
  IsCharBella = _IsCharBella;
  IsCharJustin = _IsCharJustin;
  IsCharIvy = _IsCharIvy;
}

void KeoTraicay::OnTriggerEnter2D(engine::Collider2D& other) {
  // Destroy below may leave the object around for a while; this test keeps a further contact from
  // feeding the child twice.
  if (IsDestroyed() || !MouthTarget.Get() || &other != MouthTarget.Get()) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  if (engine::GameObject* child = CharTarget.Get()) {
    // Each flag on its own: they are not exclusive.
    if (IsCharBella)
      if (auto* e = child->GetComponent<BellaAntraicay>()) e->Eat();
    if (IsCharJustin)
      if (auto* e = child->GetComponent<JustinAntraicay>()) e->Eat();
    if (IsCharIvy)
      if (auto* e = child->GetComponent<IvyAntraicay>()) e->Eat();
  }
  // Done after Eat, whose search by tag may still return this fruit.
  GetWorld().Destroy(&Object());
}

void KeoTraicay::Reflect(engine::TypeBuilder<KeoTraicay>& t) {
  t.Field("MouthTarget", &KeoTraicay::MouthTarget);
  t.Field("CharTarget", &KeoTraicay::CharTarget);
  t.Field("IsCharBella", &KeoTraicay::IsCharBella);
  t.Field("IsCharJustin", &KeoTraicay::IsCharJustin);
  t.Field("IsCharIvy", &KeoTraicay::IsCharIvy);
}

}  // namespace game
