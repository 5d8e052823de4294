/*
 * Starts voice clips on a given source, with one shared check of clip, source and sound setting.
 */
#include "game/characters/VoiceLine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/base/Settings.h"

namespace game {

void PlayLine(engine::AudioSource* source, const engine::AudioClip& clip) {
  if (!source || clip.Empty() || !SoundAllowed()) return;
  // Volume and looping are set on every call, so values left by an earlier use of the source do
  // not carry over.
  source->clip = clip;
  source->volume = 1.f;
  source->loop = false;
  source->Play();
}

void PlayRandomLine(engine::AudioSource* source, const std::vector<engine::AudioClip>& lines) {
  if (lines.empty()) return;
  // The upper end is excluded: 3 lines give 0, 1 or 2.
  int index = engine::Random::Range(0, static_cast<int>(lines.size()));
  PlayLine(source, lines[static_cast<std::size_t>(index)]);
}

}  // namespace game
