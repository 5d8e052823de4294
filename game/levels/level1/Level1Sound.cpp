/*
 * Starts clips on an object's own audio source, leaving a clip that is already running there
 * untouched.
 */
#include "game/levels/level1/Level1Sound.h"

#include "engine/audio/AudioSource.h"
#include "game/base/ObjectParts.h"
#include "game/base/Settings.h"
#include "game/levels/kit/LevelSteps.h"

namespace game {

void PlayOnceIfQuiet(engine::GameObject& object, const engine::AudioClip& clip) {
  auto* source = object.GetComponent<engine::AudioSource>();
  // These tests come before the source is changed, so a refused call leaves its clip and loop flag
  // as they were.
  if (!source || clip.Empty() || source->IsPlaying() || !SoundAllowed()) return;
  source->clip = clip;
  source->loop = false;
  source->Play();
}

void PlayLoopIfQuiet(engine::GameObject& object, const engine::AudioClip& clip) {
  if (!ClipPlaying(object)) StartLoop(object, clip);
}

}  // namespace game
