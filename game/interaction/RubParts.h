#pragma once
// What the rub-to-clean steps share.
// Fading a piece by its sprite's alpha, the "none of these left" test that ends
// a step, the sound player told by name (it lives in the shell, above this
// layer), and the dragged tool's DrapItem.
#include <optional>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

namespace game {

class DrapItem;

// Adds `delta` to the alpha of the object's sprite, unclamped (a piece faded
// past 0 stays gone, one shown past 1 stays shown) and returns the new alpha;
// nothing for an object without a sprite.
std::optional<float> NudgeAlpha(engine::GameObject& object, float delta);

// No active object of that name is left in the object's world.
bool NoneLeft(const engine::GameObject& anyInWorld, std::string_view name);

// PlayAudioFinishAction on the sound player held in `soundPlayer`, or on the
// scene's "BGScreen" (in `self`'s world) when the reference is empty or gone.
void PlayFinishSound(const engine::GameObject& self, const engine::ObjectRef& soundPlayer = {});

// A one-shot (or looped) clip on the object's own source, under the sound rule.
void PlaySoundIfOn(engine::GameObject& object, const engine::AudioClip& clip, bool looped);

// A copy of the template at a world point, unturned (null when the template
// is empty or broken; a broken one says so in an error line).
engine::GameObject* SpawnAt(const engine::TemplateRef& effect, engine::Vec2 worldPoint);

// ActiveToPlay.Active() on the next step's object (nothing when it is gone or has none).
void WakeStep(const engine::ObjectRef& step);

// The DrapItem of a dragged tool; null when it is gone or has none.
DrapItem* DrapOf(const engine::ObjectRef& tool);
// Sends the tool home: it lands gliding home (Land(HomeGliding, destroyHint)).
void SendToolHome(DrapItem* drap, bool destroyHint);

}  // namespace game
