#pragma once
// Level 1's clip players on a script's own sound source, for the clips the level plays only when that source is quiet.
// Both honour the sound setting and skip an unset clip.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace game {

// Once, unless that source is already playing.
void PlayOnceIfQuiet(engine::GameObject& object, const engine::AudioClip& clip);
// Looping (the kit's StartLoop), unless that source is already playing.
void PlayLoopIfQuiet(engine::GameObject& object, const engine::AudioClip& clip);

}  // namespace game
