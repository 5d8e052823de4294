/*
 * Adds up contact time between the towel and its target, then ends the rubbing once and swaps the
 * wet child for the dry one. The physics callback does the counting and the immediate results, and
 * a delayed ShowCharNew does the swap. Both look up the child by its place in the character list,
 * and that index also picks the dry child and the clothes.
 */
#include "game/levels/level10/Launuoc.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/BabyControl.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level10/BathChild.h"
#include "game/levels/level10/Lv10Manager.h"

namespace game {

void Launuoc::OnTriggerStay2D(engine::Collider2D& other) {
  // The dry flag keeps later contacts from scheduling a second swap during the 2 s wait.
  if (&other != Target.Get() || dry) return;
  // Contact stay comes once per physics step.
  time += engine::Clock::fixedDeltaTime;
  // With a physics step of 0.02 s, 4 s takes about 200 steps in contact.
  if (time < 4.f) return;
  dry = true;
  if (auto* drag = GetComponent<DrapItem>()) drag->Land(DrapItem::LandAt::HomeAtOnce, true);
  DestroyIfThere(grnuoc);
  if (engine::GameObject* child = FirstActiveChild(character))
    if (auto* b = child->GetComponent<BabyControl>()) b->Smile();
  Invoke(&Launuoc::ShowCharNew, 2.f);
}

void Launuoc::ShowCharNew() {
  int i = FirstActive(character);
  // With no wet child active there is no index to pass on, so neither the dry child nor the
  // clothes appear.
  if (i < 0) return;
  if (static_cast<std::size_t>(i) < characterNew.size()) SetActiveIfThere(characterNew[i], true);
  // The index was taken before the wet child goes, so the manager still gets the right one.
  DestroyIfThere(character[i]);
  if (auto* m = manager.Get()) m->ShowItem8(i);
}

void Launuoc::Reflect(engine::TypeBuilder<Launuoc>& t) {
  t.Field("Target", &Launuoc::Target);
  t.Field("character", &Launuoc::character);
  t.Field("characterNew", &Launuoc::characterNew);
  t.Field("grnuoc", &Launuoc::grnuoc);
  t.Field("manager", &Launuoc::manager);
  t.Field("time", &Launuoc::time);
  t.Method("ShowCharNew", &Launuoc::ShowCharNew);
}

}  // namespace game
