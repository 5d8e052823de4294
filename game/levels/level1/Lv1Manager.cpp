/*
 * Plays a greeting and switches on the icon bar when ShowUI1 is called by name; a missing source
 * or clip does not hold back the bar.
 */
#include "game/levels/level1/Lv1Manager.h"

#include "engine/audio/AudioSource.h"

namespace game {

void Lv1Manager::ShowUI1() {
  PlayAudioEff(audioshow);
  if (auto* bar = UI1.Get()) bar->SetActive(true);
}

void Lv1Manager::PlayAudioEff(const engine::AudioClip& a) {
  auto* source = GetComponent<engine::AudioSource>();
  if (!source || a.Empty()) return;
  source->clip = a;
  // Clears any looping left on the source, so the clip ends by itself.
  source->loop = false;
  source->Play();
}

void Lv1Manager::Reflect(engine::TypeBuilder<Lv1Manager>& t) {
  t.Field("audioshow", &Lv1Manager::audioshow);
  t.Field("UI1", &Lv1Manager::UI1);
  t.Method("ShowUI1", &Lv1Manager::ShowUI1);
}

}  // namespace game
