/*
 * Wraps collider, animator, audio and touch access in small free functions, so callers need
 * neither null checks nor build switches. For physics, audio and input the choice is made at
 * compile time: when the engine header is absent, queries return false or a default value and
 * commands do nothing. Animator and AudioClip are needed in each build. At run time a missing
 * component is treated much like a missing header.
 */
#include "game/effects/ObjectParts.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"

#if __has_include("engine/physics/Collider2D.h")
#include "engine/physics/Collider2D.h"
#define TINYDAY_HAS_PHYSICS 1
#endif
#if __has_include("engine/audio/AudioSource.h")
#include "engine/audio/AudioSource.h"
#define TINYDAY_HAS_AUDIO 1
#endif
#if __has_include("engine/input/Input.h")
#include "engine/input/Input.h"
#define TINYDAY_HAS_INPUT 1
#endif

namespace game {

bool HasCollider(const engine::GameObject& object) {
#ifdef TINYDAY_HAS_PHYSICS
  return object.GetComponent<engine::Collider2D>() != nullptr;
#else
  (void)object;
  return false;
#endif
}

void SetColliderEnabled(engine::GameObject& object, bool on) {
#ifdef TINYDAY_HAS_PHYSICS
  // Switches each collider on the object, not just the first, so a shape made of several colliders
  // goes on or off as a whole.
  for (auto* c : object.GetComponents<engine::Collider2D>()) c->SetEnabled(on);
#else
  (void)object, (void)on;
#endif
}

// One enabled collider is enough for true; an object without colliders gives false.
bool ColliderEnabled(const engine::GameObject& object) {
#ifdef TINYDAY_HAS_PHYSICS
  for (auto* c : object.GetComponents<engine::Collider2D>())
    if (c->Enabled()) return true;
#else
  (void)object;
#endif
  return false;
}

bool ColliderContains(const engine::GameObject& object, engine::Vec2 worldPoint) {
#ifdef TINYDAY_HAS_PHYSICS
  // Tested apart from Enabled(), because a collider can keep its own flag set while its object or
  // a parent is inactive.
  if (!object.ActiveInHierarchy()) return false;
  for (auto* c : object.GetComponents<engine::Collider2D>())
    if (c->Enabled() && c->OverlapPoint(worldPoint)) return true;
#else
  (void)object, (void)worldPoint;
#endif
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
#ifdef TINYDAY_HAS_AUDIO
  // Needs both an AudioSource on the object and a non-empty clip; otherwise the call is silently
  // dropped.
  if (auto* s = object.GetComponent<engine::AudioSource>(); s && !clip.Empty()) s->PlayOneShot(clip, volume);
#else
  (void)object, (void)clip, (void)volume;
#endif
}

void PlayClipLooped(engine::GameObject& object, const engine::AudioClip& clip, float volume) {
#ifdef TINYDAY_HAS_AUDIO
  if (auto* s = object.GetComponent<engine::AudioSource>(); s && !clip.Empty()) {
    // The source's own clip, volume and loop flag are overwritten before Play(), and StopClip does
    // not restore them. PlayClipOnce passes clip and volume as arguments instead and leaves these
    // fields alone.
    s->clip = clip;
    s->volume = volume;
    s->loop = true;
    s->Play();
  }
#else
  (void)object, (void)clip, (void)volume;
#endif
}

void StopClip(engine::GameObject& object) {
#ifdef TINYDAY_HAS_AUDIO
  if (auto* s = object.GetComponent<engine::AudioSource>()) s->Stop();
#else
  (void)object;
#endif
}

bool ClipPlaying(const engine::GameObject& object) {
#ifdef TINYDAY_HAS_AUDIO
  auto* s = object.GetComponent<engine::AudioSource>();
  // An object without an AudioSource counts as not playing.
  return s && s->IsPlaying();
#else
  (void)object;
  return false;
#endif
}

bool TouchWentDown() {
#ifdef TINYDAY_HAS_INPUT
  return engine::Input::TouchDown();
#else
  return false;
#endif
}

bool TouchWentUp() {
#ifdef TINYDAY_HAS_INPUT
  return engine::Input::TouchUp();
#else
  return false;
#endif
}

engine::Vec2 TouchWorldPoint() {
#ifdef TINYDAY_HAS_INPUT
  return engine::Input::TouchWorldPoint();
#else
  // A default Vec2 can look like a real touch position, so don't use it to tell whether there was
  // a touch; ask TouchWentDown or TouchWentUp.
  return {};
#endif
}

}  // namespace game
