/*
 * Two components driven by animation calls pass control between the brush and the tube. The brush
 * switches the tube on, the tube's Run sets the brush's animator to state 1 and hides the tube,
 * and DoneAction sends the tube home and switches on the next object. Neither keeps any progress
 * of its own, so the order rests on the animations.
 */
#include "game/levels/level1/Banchai_Clone.h"

#include "engine/core/World.h"
#include "game/effects/EffDoneAction.h"
#include "game/base/ObjectParts.h"
#include "game/effects/TweenManager.h"
#include "game/levels/level1/Level1Sound.h"
#include "game/shell/SoundEffect.h"

namespace game {

void Banchai_Clone::ShowKemdanhrang() {
  PlayOnceIfQuiet(Object(), audioshow);
  if (auto* tube = Kemdanhrang.Get()) tube->SetActive(true);
}

void Banchai_Clone::Run() { SetAnimatorState(Object(), 1); }

void Banchai_Clone::DoneAction() {
  if (auto* tube = Kemdanhrang.Get()) {
    // The tube switched itself off in its own Run, so it has to be active again before it can be
    // seen gliding home.
    tube->SetActive(true);
    if (auto* slide = tube->GetComponent<TweenManager>()) slide->MoveBackPositionDefault(true);
  }
  if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
  if (auto* e = effmanager.Get()) e->CreatEff(&Object());
  if (auto* next = BanchaiNext.Get()) next->SetActive(true);
  GetWorld().Destroy(&Object());
}

void Banchai_Clone::Reflect(engine::TypeBuilder<Banchai_Clone>& t) {
  t.Field("Kemdanhrang", &Banchai_Clone::Kemdanhrang);
  t.Field("audioshow", &Banchai_Clone::audioshow);
  t.Field("soundplay", &Banchai_Clone::soundplay);
  t.Field("effmanager", &Banchai_Clone::effmanager);
  t.Field("BanchaiNext", &Banchai_Clone::BanchaiNext);
  t.Method("ShowKemdanhrang", &Banchai_Clone::ShowKemdanhrang);
  t.Method("Run", &Banchai_Clone::Run);
  t.Method("DoneAction", &Banchai_Clone::DoneAction);
}

void Kemdanhrang::Run() {
  if (auto* brush = banchai.Get()) brush->Run();
  SetAnimatorState(Object(), 1);
  // Hiding comes last, so the animator's state is set while the tube is still active.
  Object().SetActive(false);
}

void Kemdanhrang::Reflect(engine::TypeBuilder<Kemdanhrang>& t) {
  t.Field("banchai", &Kemdanhrang::banchai);
  t.Method("Run", &Kemdanhrang::Run);
}

}  // namespace game
