#pragma once
// Level 1's clip players on a script's own sound source. Both honour the
// sound setting (read right before the clip starts) and skip an unset clip.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace game {

// Once, unless that source is already playing.
void PlayOnceIfQuiet(engine::GameObject& object, const engine::AudioClip& clip);
// Looping, unless that source is already playing.
void PlayLoopIfQuiet(engine::GameObject& object, const engine::AudioClip& clip);
void StopOwnSound(engine::GameObject& object);

}  // namespace game
