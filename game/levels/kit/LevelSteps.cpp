#include "game/levels/kit/LevelSteps.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/base/Settings.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/kit/LevelFrame.h"
#include "game/shell/FinishScreen.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
EffDoneAction* SceneEffects() {
  engine::World* world = engine::World::Current();
  LevelFrame* frame = world ? LevelFrame::Of(*world) : nullptr;
  return frame ? frame->effects.Get() : nullptr;
}

void Praise() {
  if (SoundEffect* sound = SoundEffect::Find()) sound->PlayAudioFinishAction();
}

void Effect(engine::GameObject* place) {
  if (EffDoneAction* effects = SceneEffects()) effects->CreatEff(place);
}

engine::Routine WaitThen(float seconds, std::function<void()> then) {
  co_await engine::Wait(seconds);
  then();
}
}  // namespace

void CelebrateStep(engine::GameObject* place) {
  Praise();
  Effect(place);
}

void CelebrateStep(engine::GameObject* place, BabyControl* smiler) {
  // The draw is made even without a smiler, so a level's draws do not shift.
  bool clip = engine::Random::Range(0, 2) == 1;
  if (clip || !smiler) Praise();
  else smiler->Smile();
  Effect(place);
}

void CelebrateLastStep(engine::GameObject* place) {
  if (SoundEffect* sound = SoundEffect::Find()) sound->PlayAudioFinishSpoken();
  Effect(place);
}

void ActivateNext(engine::GameObject* step) {
  if (!step || step->IsDestroyed()) return;
  if (auto* active = step->GetComponent<ActiveToPlay>()) active->Active();
}

void StartLoop(engine::GameObject& object, const engine::AudioClip& clip) {
  if (!SoundAllowed()) return;
  PlayClipLooped(object, clip, 1.f);
}

void StopLoop(engine::GameObject& object) { StopClip(object); }

void AfterSeconds(engine::Component& owner, float seconds, std::function<void()> then) {
  owner.StartCoroutine(WaitThen(seconds, std::move(then)));
}

void FinishLevelAfter(const engine::Ref<FinishScreen>& finish, float seconds) {
  if (FinishScreen* f = finish.Get()) f->Invoke(&FinishScreen::Finish, seconds);
}

void SetActiveIfThere(const engine::ObjectRef& object, bool on) {
  if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

void DestroyIfThere(const engine::ObjectRef& object) {
  if (engine::GameObject* o = object.Get()) o->GetWorld().Destroy(o);
}

}  // namespace game
