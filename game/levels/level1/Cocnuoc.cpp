/*
 * Runs the cup from its slide-in to the hand-over to the next step. OnEnable slides it in and
 * makes it touchable; a drop on the target then starts a chain of delayed calls, MoveBack, Done,
 * ZoomNho and Next, each scheduling the one after it. The chain ends with the cup destroying
 * itself.
 */
#include "game/levels/level1/Cocnuoc.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharControl.h"
#include "game/characters/Mouth.h"
#include "game/effects/EffDoneAction.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/effects/TweenManager.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/Zoom1.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level1/Level1Sound.h"

namespace game {

namespace {
constexpr float kSlideInX = 2.47f;
constexpr float kSlideSeconds = 1.f;
// Counted from the drop on the mouth, MoveBack comes at 1 s, Done at 4 s, ZoomNho at 6 s and Next
// at 7 s.
constexpr float kRinseSeconds = 1.f;
constexpr float kBackToSmileSeconds = 3.f;
constexpr float kSmileToZoomSeconds = 2.f;
constexpr float kZoomToNextSeconds = 1.f;
}  // namespace

void Cocnuoc::OnEnable() {
  // Recorded before the tween moves the cup, because MoveBack needs this starting place as the way
  // out.
  _oldPos = Object().LocalPosition();
  engine::Tween::MoveLocal(Object(), {kSlideInX, _oldPos.y}, kSlideSeconds)
      .OnComplete(Guarded(*this, [](Cocnuoc& me) {
        // The collider is switched on only when the slide has ended, and the place reached becomes
        // the drag's home, so a missed drop returns here and not to `_oldPos`.
        SetColliderEnabled(me.Object(), true);
        if (auto* drag = me.GetComponent<DrapItem>()) drag->positionDefaultToUse = me.Object().LocalPosition();
      }));
}

void Cocnuoc::Start() {
  if (auto* c = charcontrol.Get()) c->XucMieng();
}

void Cocnuoc::OnTriggerEnter2D(engine::Collider2D& other) {
  // `held` turns away further contacts during the rinse, which would otherwise schedule a second
  // MoveBack and so a second chain.
  if (&other != Target.Get() || held) return;
  if (auto* m = mouth.Get()) m->mstate = Mouth::MyState::_An_uong;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  ShowHeld(true);
  PlayLoopIfQuiet(Object(), audioxucmieng);
  Invoke(&Cocnuoc::MoveBack, kRinseSeconds);
}

void Cocnuoc::MoveBack() {
  // Replaces the home set after the slide-in with the starting place, before the slide back is
  // asked for.
  if (auto* drag = GetComponent<DrapItem>()) drag->positionDefaultToUse = _oldPos;
  ShowHeld(false);
  if (auto* foam = Bubbleeff.Get()) GetWorld().Destroy(foam);
  if (auto* slide = GetComponent<TweenManager>()) slide->MoveBackPositionDefault(false);
  Invoke(&Cocnuoc::Done, kBackToSmileSeconds);
}

void Cocnuoc::ShowHeld(bool on) {
  held = on;
  SetActiveIfThere(armResting, !on);
  SetActiveIfThere(armHolding, on);
  // Only the renderer is switched off. The cup's object stays on, since its script still has
  // MoveBack to run and its source carries the rinsing loop.
  if (auto* look = GetComponent<engine::SpriteRenderer>()) look->SetEnabled(!on);
  // Lowered, the cup comes out of her hand, where the slide back starts.
  if (auto* place = cupInHand.Get(); place && on) Object().SetPosition(place->Position());
}

void Cocnuoc::Done() {
  if (auto* c = charcontrol.Get()) {
    c->Stand();
    c->Smile();
  }
  // The rinsing mouth would otherwise stay on: the character smiles with it.
  if (auto* m = mouth.Get()) m->mstate = Mouth::MyState::_Cuoi;
  // The loop started at the drop plays on through the slide back and ends here, about 4 s later.
  StopLoop(Object());
  // `mouth` is tested along with the effect manager because it is dereferenced for the effect's
  // place.
  if (auto* e = effmanager.Get(); e && mouth.Get()) e->CreatEff(&mouth->Object());
  Invoke(&Cocnuoc::ZoomNho, kSmileToZoomSeconds);
}

void Cocnuoc::ZoomNho() {
  if (auto* z = zoom.Get()) z->Thunho();
  Invoke(&Cocnuoc::Next, kZoomToNextSeconds);
}

void Cocnuoc::Next() {
  if (auto* n = NextItem.Get()) n->Active();
  if (auto* bar = ui1.Get()) GetWorld().Destroy(bar);
  // Comes last, when the next step has been woken and no further call of this script is due.
  GetWorld().Destroy(&Object());
}

void Cocnuoc::Reflect(engine::TypeBuilder<Cocnuoc>& t) {
  t.Field("Target", &Cocnuoc::Target);
  t.Field("charcontrol", &Cocnuoc::charcontrol);
  t.Field("mouth", &Cocnuoc::mouth);
  t.Field("effmanager", &Cocnuoc::effmanager);
  t.Field("audioxucmieng", &Cocnuoc::audioxucmieng);
  t.Field("Bubbleeff", &Cocnuoc::Bubbleeff);
  t.Field("NextItem", &Cocnuoc::NextItem);
  t.Field("zoom", &Cocnuoc::zoom);
  t.Field("ui1", &Cocnuoc::ui1);
  // ShowHeld tests these three for null even though they are marked as required.
  t.Field("armHolding", &Cocnuoc::armHolding).Required();
  t.Field("armResting", &Cocnuoc::armResting).Required();
  t.Field("cupInHand", &Cocnuoc::cupInHand).Required();
  t.Field("_oldPos", &Cocnuoc::_oldPos);
  t.Method("MoveBack", &Cocnuoc::MoveBack);
  t.Method("Done", &Cocnuoc::Done);
  t.Method("ZoomNho", &Cocnuoc::ZoomNho);
  t.Method("Next", &Cocnuoc::Next);
}

}  // namespace game
