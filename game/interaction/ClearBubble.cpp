/*
 * Rinses foam groups while the tool's tip touches Target, then closes the step. Each contact fades
 * the groups and asks CheckDone(), which runs the water and fades again; its true answer leads to
 * Finish(). Progress lives in the groups themselves, so lifting the tip away stops the water but
 * loses nothing.
 */
#include "game/interaction/ClearBubble.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/base/ObjectParts.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/BubbleManager.h"
#include "game/interaction/RubParts.h"
#include "game/interaction/Smiler.h"

namespace game {

void ClearBubble::OnTriggerStay2D(engine::Collider2D& other) {
  if (done || &other != Target.Get()) return;
  // With CheckDone()'s extra step, the first foamy group loses 0.009 alpha per contact and those
  // after it 0.006. Unset entries are skipped, so a list with no groups finishes at the first
  // contact.
  for (auto& group : bubbleManager)
    if (group && !group->CheckClean()) group->CheckClean();
  if (CheckDone()) Finish();
}

void ClearBubble::OnTriggerExit2D(engine::Collider2D& other) {
  if (&other == Target.Get() && grnuoc) grnuoc->SetActive(false);
}

bool ClearBubble::CheckDone() {
  if (grnuoc) grnuoc->SetActive(true);
  // One more fade step for each group up to the first still foamy: a clean
  // group is faded again and stays clean.
  for (auto& group : bubbleManager)
    if (group && !group->CheckClean()) return false;
  return true;
}

void ClearBubble::Finish() {
  done = true;
  for (auto& eff : BubbleEff)
    if (eff) GetWorld().Destroy(eff.Get());
  SetColliderEnabled(Object(), false);
  // CheckDone() has just switched the water on, so it must go off here without waiting for the tip
  // to leave.
  if (grnuoc) grnuoc->SetActive(false);
  if (effmanager) effmanager->CreatEff(effTransform.Get());
  for (auto& baby : babycontrol)
    if (baby) SmileAll(*baby);
  Next();
  SendToolHome(DrapOf(parent), true);
  Invoke(&ClearBubble::Next, 2.f);
}

void ClearBubble::Next() { WakeStep(NextItem); }

void ClearBubble::Reflect(engine::TypeBuilder<ClearBubble>& t) {
  t.Field("parent", &ClearBubble::parent);
  t.Field("Target", &ClearBubble::Target);
  t.Field("babycontrol", &ClearBubble::babycontrol);
  t.Field("effmanager", &ClearBubble::effmanager);
  t.Field("effTransform", &ClearBubble::effTransform);
  t.Field("NextItem", &ClearBubble::NextItem);
  t.Field("bubbleManager", &ClearBubble::bubbleManager);
  t.Field("BubbleEff", &ClearBubble::BubbleEff);
  t.Field("grnuoc", &ClearBubble::grnuoc);
  t.Method("Next", &ClearBubble::Next);
}

}  // namespace game
