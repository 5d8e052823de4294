/*
 * Colours the areas of a drawing while the crayon's tip stays in contact with them. Enter and exit
 * contacts keep onAreas, the queue of unfinished areas under the tip, and each stay contact adds
 * tint to the one at its front. DoneActions holds the finished areas by the same index as
 * TargetsDraw, and once all are set the crayon goes home and Finish closes the popup.
 */
#include "game/minigames/Butchi.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"
#include "game/minigames/ColourStrokes.h"
#include "game/minigames/PopupPanel.h"
#include "game/minigames/PopupVetranh.h"
#include "game/shell/SoundEffect.h"

namespace game {

void Butchi::Start() { DoneActions.assign(TargetsDraw.size(), false); }

// Also -1 for an index past the end of DoneActions, so callers can use the result on both lists.
int Butchi::AreaIndex(const engine::Collider2D& c) const {
  for (std::size_t i = 0; i < TargetsDraw.size() && i < DoneActions.size(); ++i)
    if (TargetsDraw[i].Get() == &c) return static_cast<int>(i);
  return -1;
}

// Enter and stay contacts both come here, so an area already queued is not added twice and keeps
// its turn.
void Butchi::Meet(int area) {
  if (area < 0 || DoneActions[area]) return;
  if (std::find(onAreas.begin(), onAreas.end(), area) == onAreas.end()) onAreas.push_back(area);
}

void Butchi::Leave(int area) { std::erase(onAreas, area); }

void Butchi::OnTriggerEnter2D(engine::Collider2D& other) { Meet(AreaIndex(other)); }

void Butchi::OnTriggerExit2D(engine::Collider2D& other) { Leave(AreaIndex(other)); }

void Butchi::OnTriggerStay2D(engine::Collider2D& other) {
  const int i = AreaIndex(other);
  if (i < 0 || DoneActions[i]) return;
  // It also ensures that onAreas has an element when front() is read below.
  Meet(i);  // a contact that began before the tip was listening
  // One area at a time, the first the tip met, until it leaves or is coloured:
  // on a border the crayon's colour is the one going on, never its neighbour's.
  if (onAreas.front() != i) return;
  auto* sprite = other.Object().GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  const float before = sprite->color.a;
  sprite->color.a = before + kAlphaPerStep;
  if (auto* strokes = other.Object().GetComponentInChildren<ColourStrokes>()) {
    strokes->Rub(Object().Position());
    TakeColour(strokes->crayonColour);
  }
  // Tests the alpha from before this step: from 0, step 77 begins at 0.988 and step 78 at 1.001,
  // so step 78 finishes the area.
  if (before >= 1.f) {
    DoneActions[i] = true;
    // Frees the front of the queue for a neighbour still under the tip; a finished area left there
    // would block it.
    Leave(i);
    other.SetEnabled(false);
    // The popup gets the same index, so its steps must be in the order of TargetsDraw.
    if (auto* p = popupVetranh.Get()) p->DoneStepIndex(i);
    CheckAllColoured();
  }
}

void Butchi::TakeColour(engine::Color colour) {
  engine::GameObject* crayon = parent.Get();
  auto* look = crayon ? crayon->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!look) return;
  // Only the hue is taken over; the crayon keeps its own alpha.
  colour.a = look->color.a;
  look->color = colour;
}

void Butchi::CheckAllColoured() {
  if (!AllSet(DoneActions)) return;
  if (auto* crayon = parent.Get())
    if (auto* drag = crayon->GetComponent<DrapItem>()) drag->Land(DrapItem::LandAt::HomeAtOnce, true);
  if (auto* e = effManager.Get())
    if (auto* p = popupVetranh.Get()) e->CreatEff(&p->Object());
  if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
  Invoke(&Butchi::Finish, 1.f);
}

void Butchi::Finish() {
  if (auto* p = popupVetranh.Get()) p->ZoomIn();
}

void Butchi::Reflect(engine::TypeBuilder<Butchi>& t) {
  t.Field("TargetsDraw", &Butchi::TargetsDraw);
  t.Field("soundplay", &Butchi::soundplay);
  t.Field("effManager", &Butchi::effManager);
  t.Field("popupVetranh", &Butchi::popupVetranh);
  t.Field("parent", &Butchi::parent);
  t.Method("Finish", &Butchi::Finish);
}

}  // namespace game
