/*
 * Plays out one use of the water gun. A drop on the target hides the gun, sends it home and starts
 * the child's splash; Done brings it back greyed 5 s later, and Next wakes the following step 2 s
 * after that, 7 s from the drop.
 */
#include "game/levels/level10/Bansungnuoc.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level10/BathChild.h"

namespace game {

namespace {
// The grey of every waiting tool in the bath scene.
constexpr engine::Color kUsedToolTint{0.75f, 0.75f, 0.75f, 1.f};
}  // namespace

void Bansungnuoc::Start() {
  // Replaces whatever the scene gave for `myDrap` with the drag item on this same object.
  myDrap = GetComponent<DrapItem>();
  // Must be kept before the first drop, which sets the scale to zero; Done could not recover the
  // size from the object itself.
  restScale = Object().LocalScale();
}

void Bansungnuoc::OnTriggerEnter2D(engine::Collider2D& other) {
  if (&other != Target.Get()) return;
  DrapItem* drag = myDrap.Get();
  if (!drag || !ColliderEnabled(Object())) return;  // caught once
  drag->StopMove(true);
  if (engine::GameObject* child = FirstActiveChild(character)) SetAnimatorState(*child, 2);
  // Zero scale hides the gun while its object stays on, so the delayed Done still has a running
  // script.
  Object().SetLocalScale({0, 0});
  drag->SetPosDefault_NotMoveEff();
  Invoke(&Bansungnuoc::Done, 5.f);
}

void Bansungnuoc::Done() {
  if (auto* e = effManager.Get()) e->CreatEff(effTransform.Get());
  Object().SetLocalScale(restScale);
  if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->color = kUsedToolTint;
  // With the collider off, the ColliderEnabled test in OnTriggerEnter2D rejects any later contact.
  SetColliderEnabled(Object(), false);  // done with: it squirts once
  if (engine::GameObject* child = FirstActiveChild(character))
    if (auto* b = child->GetComponent<BabyControl>()) b->Smile();
  Invoke(&Bansungnuoc::Next, 2.f);
}

void Bansungnuoc::Next() {
  if (auto* next = NextItem.Get()) next->Active();
}

void Bansungnuoc::Reflect(engine::TypeBuilder<Bansungnuoc>& t) {
  t.Field("Target", &Bansungnuoc::Target);
  t.Field("character", &Bansungnuoc::character);
  t.Field("myDrap", &Bansungnuoc::myDrap);
  t.Field("effManager", &Bansungnuoc::effManager);
  t.Field("effTransform", &Bansungnuoc::effTransform);
  t.Field("NextItem", &Bansungnuoc::NextItem);
  t.Method("Done", &Bansungnuoc::Done);
  t.Method("Next", &Bansungnuoc::Next);
}

}  // namespace game
