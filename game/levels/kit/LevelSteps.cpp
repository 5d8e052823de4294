/*
 * Shared helpers that level scripts call to celebrate a step, hand over to the next one, loop a
 * sound or act after a delay. Nothing here keeps state: the celebrations look up the sound player
 * and the level frame through the world on every call and skip whichever is absent. Delays are
 * started on a component, as a coroutine or an Invoke, so they run as part of that component.
 */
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
void Praise(const engine::World& world) {
  if (SoundEffect* sound = SoundEffect::Find(world)) sound->PlayAudioFinishAction();
}

void Effect(const engine::World& world, engine::GameObject* place) {
  LevelFrame* frame = LevelFrame::Of(world);
  if (EffDoneAction* effects = frame ? frame->effects.Get() : nullptr) effects->CreatEff(place);
}

// Both parameters are taken by value so that they live in the coroutine's own frame. A reference
// to `then` would dangle once AfterSeconds has returned, long before the wait is over.
engine::Routine WaitThen(float seconds, std::function<void()> then) {
  co_await engine::Wait(seconds);
  then();
}
}  // namespace

void CelebrateStep(engine::World& world, engine::GameObject* place) {
  Praise(world);
  Effect(world, place);
}

void CelebrateStep(engine::World& world, engine::GameObject* place, BabyControl* smiler) {
  // The draw is made even without a smiler, so a level's draws do not shift.
  bool clip = engine::Random::Range(0, 2) == 1;
  // The null test belongs in this condition because the else branch dereferences `smiler`.
  if (clip || !smiler) Praise(world);
  else smiler->Smile();
  Effect(world, place);
}

void CelebrateLastStep(engine::World& world, engine::GameObject* place) {
  if (SoundEffect* sound = SoundEffect::Find(world)) sound->PlayAudioFinishSpoken();
  Effect(world, place);
}

void ActivateNext(engine::GameObject* step) {
  // Null is tested first, since IsDestroyed is itself called through the pointer.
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
  // The object's own world does the destroying, so callers need not pass one.
  if (engine::GameObject* o = object.Get()) o->GetWorld().Destroy(o);
}

}  // namespace game
