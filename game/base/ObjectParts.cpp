/*
 * Gives scripts short calls for an object's colliders, animator and sound source, and for the
 * current touch, so they need not fetch components themselves. A missing component is no error:
 * the setters then do nothing and the queries answer false. Enabling and testing colliders covers
 * all those on the object, while animator and sound calls use the single component GetComponent
 * returns.
 */
#include "game/base/ObjectParts.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"

namespace game {

bool HasCollider(const engine::GameObject& object) {
  return object.GetComponent<engine::Collider2D>() != nullptr;
}

void SetColliderEnabled(engine::GameObject& object, bool on) {
  for (auto* c : object.GetComponents<engine::Collider2D>()) c->SetEnabled(on);
}

// One enabled collider is enough. The object's own active state is not looked at, unlike in
// ColliderContains.
bool ColliderEnabled(const engine::GameObject& object) {
  for (auto* c : object.GetComponents<engine::Collider2D>())
    if (c->Enabled()) return true;
  return false;
}

bool ColliderContains(const engine::GameObject& object, engine::Vec2 worldPoint) {
  // Colliders of an object that is switched off, or under a parent that is, contain no point even
  // if enabled.
  if (!object.ActiveInHierarchy()) return false;
  for (auto* c : object.GetComponents<engine::Collider2D>())
    if (c->Enabled() && c->OverlapPoint(worldPoint)) return true;
  return false;
}

bool HasAnimator(const engine::GameObject& object) { return object.GetComponent<engine::Animator>() != nullptr; }

void SetAnimatorEnabled(engine::GameObject& object, bool on) {
  if (auto* a = object.GetComponent<engine::Animator>()) a->SetEnabled(on);
}

void SetAnimatorState(engine::GameObject& object, int state) {
  if (auto* a = object.GetComponent<engine::Animator>()) a->SetState(state);
}

bool ClipSet(const engine::AudioClip& clip) { return !clip.Empty(); }

void PlayClipOnce(engine::GameObject& object, const engine::AudioClip& clip, float volume) {
  if (auto* s = object.GetComponent<engine::AudioSource>(); s && !clip.Empty()) s->PlayOneShot(clip, volume);
}

void PlayClipLooped(engine::GameObject& object, const engine::AudioClip& clip, float volume) {
  // An empty clip changes nothing here, so a loop already playing on the source goes on.
  if (auto* s = object.GetComponent<engine::AudioSource>(); s && !clip.Empty()) {
    s->clip = clip;
    s->volume = volume;
    s->loop = true;
    s->Play();
  }
}

void StopClip(engine::GameObject& object) {
  if (auto* s = object.GetComponent<engine::AudioSource>()) s->Stop();
}

bool ClipPlaying(const engine::GameObject& object) {
  auto* s = object.GetComponent<engine::AudioSource>();
  return s && s->IsPlaying();
}

bool TouchWentDown() {
  return engine::Input::GetPress().down;
}

bool TouchWentUp() {
  return engine::Input::GetPress().up;
}

engine::Vec2 TouchWorldPoint() {
  return engine::Input::PointerWorldPosition();
}

}  // namespace game
