#pragma once
// LevelSteps: what every level's steps do, in one place.
// A level script calls these instead of wiring the scene's sound player and
// completion effects itself: both are the level skeleton's own parts
// (assets/templates/levels/ Level.json), reached by type through the scene's
// LevelFrame and sound player.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BabyControl;
class FinishScreen;

// A finished step of the scene `world` shows: the praise clip of its sound
// player and a completion effect at `place` (at the scene's centre when null).
void CelebrateStep(engine::World& world, engine::GameObject* place);
// The same, but the praise is either the clip or `smiler`'s smile, chosen by a
// draw from [0, 2): 1 = clip, 0 = smile. A null smiler falls back to the clip.
void CelebrateStep(engine::World& world, engine::GameObject* place, BabyControl* smiler);

// A level's last step, after which the level closes by itself (a dryer
// stops, a bus drives off) until the finish popup: the praise is always
// spoken (SoundEffect::PlayAudioFinishSpoken), never a chime or a smile, so
// that stretch is not a silent wait. Same single draw as CelebrateStep(place).
void CelebrateLastStep(engine::World& world, engine::GameObject* place);

// Hands over to the next step: ActiveToPlay.Active on `step` (hint on, touch
// area on, waiting look). Nothing when it is gone or has no ActiveToPlay.
void ActivateNext(engine::GameObject* step);
inline void ActivateNext(const engine::ObjectRef& step) { ActivateNext(step.Get()); }

// A looped sound on `object`'s own sound source (a running tap, a dryer). It
// obeys the sound rule: with sound off it does not start, and StopLoop is
// harmless. Nothing without a source or a clip.
void StartLoop(engine::GameObject& object, const engine::AudioClip& clip);
void StopLoop(engine::GameObject& object);

// A timed step: `then` runs `seconds` of game time from now, unless `owner` is
// gone or its object switched off by then (the routine ends with it). The wait
// stands while the clock is 0 or an advert covers the game.
void AfterSeconds(engine::Component& owner, float seconds, std::function<void()> then);

// The level's end: FinishScreen.Finish (its popup follows) `seconds` of game
// time from now. The delayed call is the FinishScreen's own, so it stands when
// the step that asked is destroyed or switched off meanwhile; the pause holds
// it. Nothing when `finish` is not set.
void FinishLevelAfter(const engine::Ref<FinishScreen>& finish, float seconds);

// The scene's switch for an object: on/off when it is still there.
void SetActiveIfThere(const engine::ObjectRef& object, bool on);
// Destroys it when it is still there.
void DestroyIfThere(const engine::ObjectRef& object);

}  // namespace game
