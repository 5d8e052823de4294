#pragma once
// The characters' clip players.
// All of them honour the sound setting: the stored "IsSound" is read right
// before a clip starts, and only 0 plays.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace game {

// Draws an index from [0, lines.size()) (the draw happens even when nothing
// plays) and plays that line once at volume 1 on `source`. Silent when the
// list is empty, the line is unset, sound is off or there is no source.
void PlayRandomLine(engine::AudioSource* source, const std::vector<engine::AudioClip>& lines);

// Plays `clip` once at volume 1 (looping off) when sound is on and it is set.
void PlayLine(engine::AudioSource* source, const engine::AudioClip& clip);

}  // namespace game
