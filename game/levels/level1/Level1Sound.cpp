#include "game/levels/level1/Level1Sound.h"

#include "engine/audio/AudioSource.h"
#include "game/base/Settings.h"

namespace game {

namespace {
void Start(engine::GameObject& object, const engine::AudioClip& clip, bool loop) {
  auto* source = object.GetComponent<engine::AudioSource>();
  if (!source || clip.Empty() || source->IsPlaying() || !SoundAllowed()) return;
  source->clip = clip;
  source->loop = loop;
  source->Play();
}
}  // namespace

void PlayOnceIfQuiet(engine::GameObject& object, const engine::AudioClip& clip) { Start(object, clip, false); }
void PlayLoopIfQuiet(engine::GameObject& object, const engine::AudioClip& clip) { Start(object, clip, true); }

void StopOwnSound(engine::GameObject& object) {
  if (auto* source = object.GetComponent<engine::AudioSource>()) source->Stop();
}

}  // namespace game
