#pragma once
// What game scripts ask of an object's engine parts, in one place.
// Its touch area (every 2D collider on it), its "state" animator, its sound
// source, and the primary touch. Missing parts are skipped silently, as the
// game expects.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
struct AudioClip;
}

namespace game {

bool HasCollider(const engine::GameObject& object);
void SetColliderEnabled(engine::GameObject& object, bool on);
bool ColliderEnabled(const engine::GameObject& object);
// A switched-off touch area contains nothing.
bool ColliderContains(const engine::GameObject& object, engine::Vec2 worldPoint);

bool HasAnimator(const engine::GameObject& object);
void SetAnimatorEnabled(engine::GameObject& object, bool on);
void SetAnimatorState(engine::GameObject& object, int state);

// The object's own sound source. Play* do nothing without a source or a clip.
void PlayClipOnce(engine::GameObject& object, const engine::AudioClip& clip, float volume);
void PlayClipLooped(engine::GameObject& object, const engine::AudioClip& clip, float volume);
void StopClip(engine::GameObject& object);
bool ClipPlaying(const engine::GameObject& object);
bool ClipSet(const engine::AudioClip& clip);

// The primary touch this frame, whoever owns its press (engine/input/Input.h),
// in world units through the main camera.
bool TouchWentDown();
bool TouchWentUp();
engine::Vec2 TouchWorldPoint();

}  // namespace game
