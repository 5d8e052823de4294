/*
 * Walks three children to their seats one after another, then sends the bus off and ends the
 * level. A Select method gives Board a child, its seat twin, a duration and the member function to
 * call on arrival. That arrival method swaps walker for twin through Seat and wakes the next
 * child. Justin's wakes no one and schedules the drive instead, so a walk that never finishes
 * holds up what follows it.
 */
#include "game/levels/level10/Duahocsinhve.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/shell/FinishScreen.h"
#include "game/shell/SoundEffect.h"

namespace game {

// Shrinks and moves the walker over the same time, so it reaches 0.4 scale just as it arrives. The
// seat twin serves only as the target here. With either object gone nothing moves and done is not
// called.
void Duahocsinhve::Board(const engine::ObjectRef& child, const engine::ObjectRef& seat, float seconds,
                         void (Duahocsinhve::*done)()) {
  engine::GameObject* walker = child.Get();
  engine::GameObject* twin = seat.Get();
  if (!walker || !twin) return;
  if (walkState >= 0) SetAnimatorState(*walker, walkState);
  engine::Tween::Scale(*walker, {0.4f, 0.4f}, seconds);
  // The walker stops 0.25 above the twin's own position: a seat at height 1 gives a target height
  // of 1.25.
  engine::Tween::Move(*walker, twin->Position() + engine::Vec2{0, 0.25f}, seconds)
      .OnComplete(Guarded(*this, [done](Duahocsinhve& me) { (me.*done)(); }));
}

// The walker goes before its twin shows, so the child is not seen twice. The effect is placed at
// the twin, since the walker is no longer there to mark the spot.
void Duahocsinhve::Seat(const engine::ObjectRef& child, const engine::ObjectRef& seat, bool last) {
  DestroyIfThere(child);
  SetActiveIfThere(seat, true);
  if (auto* e = effManager.Get()) e->CreatEff(seat.Get());
  if (auto* s = soundplay.Get()) {
    if (last) s->PlayAudioFinishSpoken();
    else s->PlayAudioFinishAction();
  }
}

void Duahocsinhve::BellaMoveDone() {
  Seat(Bella, BellaInBus);
  ActivateNext(Ivy);
}

void Duahocsinhve::IvyMoveDone() {
  Seat(Ivy, IvyInBus);
  ActivateNext(Justin);
}

void Duahocsinhve::JustinMoveDone() {
  Seat(Justin, JustinInBus, true);
  Invoke(&Duahocsinhve::MoveBusNext, 1.f);
}

void Duahocsinhve::MoveBusNext() {
  StartLoop(Object(), audioBusMove);
  engine::GameObject* bus = Bus.Get();
  if (bus) {
    SetAnimatorState(*bus, 1);
    // Away to the left along the road; the engine's hum ends with the drive.
    engine::Tween::Move(*bus, bus->Position() - engine::Vec2{5, 0}, 5.f)
        .OnComplete(Guarded(*this, [](Duahocsinhve& me) { StopLoop(me.Object()); }));
  }
  // Set outside the bus check, so the level ends even without a bus. With one, the popup comes
  // while 2.2 s of the 5 s drive remain.
  FinishLevelAfter(finishsc, 2.8f);
}

void Duahocsinhve::Reflect(engine::TypeBuilder<Duahocsinhve>& t) {
  t.Field("Bus", &Duahocsinhve::Bus);
  t.Field("Ivy", &Duahocsinhve::Ivy);
  t.Field("Bella", &Duahocsinhve::Bella);
  t.Field("Justin", &Duahocsinhve::Justin);
  t.Field("IvyInBus", &Duahocsinhve::IvyInBus);
  t.Field("BellaInBus", &Duahocsinhve::BellaInBus);
  t.Field("JustinInBus", &Duahocsinhve::JustinInBus);
  t.Field("audioBusMove", &Duahocsinhve::audioBusMove);
  t.Field("soundplay", &Duahocsinhve::soundplay);
  t.Field("effManager", &Duahocsinhve::effManager);
  t.Field("finishsc", &Duahocsinhve::finishsc);
  t.Field("walkState", &Duahocsinhve::walkState);
  t.Method("SelectBella", &Duahocsinhve::SelectBella);
  t.Method("SelectIvy", &Duahocsinhve::SelectIvy);
  t.Method("SelectJustin", &Duahocsinhve::SelectJustin);
  t.Method("BellaMoveDone", &Duahocsinhve::BellaMoveDone);
  t.Method("IvyMoveDone", &Duahocsinhve::IvyMoveDone);
  t.Method("JustinMoveDone", &Duahocsinhve::JustinMoveDone);
  t.Method("MoveBusNext", &Duahocsinhve::MoveBusNext);
}

}  // namespace game
