/*
 * Plays effect and praise clips through the one AudioSource on its own object, and shows or hides
 * the banner a little after waking. The clip methods all end in Play, which gives the source a new
 * clip whatever it held before. Only the two praise methods look first and stay silent while
 * something is playing.
 */
#include "game/shell/SoundEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/ads/MyAdsManager.h"
#include "game/base/Settings.h"

namespace game {

SoundEffect* SoundEffect::Find(const engine::World& world) {
  // Null when the player found is of another kind.
  return dynamic_cast<SoundEffect*>(PraisePlayer::Find(world));
}

void SoundEffect::Awake() { StartCoroutine(BannerAfterOpening()); }

void SoundEffect::Start() { PlayAudioStart(); }

engine::Routine SoundEffect::BannerAfterOpening() {
  // The wait counts from Awake and suspends only this routine, so the start sound does not wait
  // for the banner.
  co_await engine::Wait(3.f);
  if (ShowBanner) MyAdsManager::ShowBanner();
  else MyAdsManager::HideBanner();
}

void SoundEffect::Play(const engine::AudioClip& clip) {
  // With sound off or an empty clip the source is left untouched, and whatever it plays goes on.
  if (!SoundAllowed() || clip.Empty()) return;
  auto* source = GetComponent<engine::AudioSource>();
  if (!source) return;
  source->clip = clip;
  // Volume and loop are set on every call because all effects share the source; otherwise a
  // looping or quieter setting would carry over to the next clip.
  source->volume = 1;
  source->loop = false;
  source->Play();
}

void SoundEffect::PlayAudioStart() { Play(audio_start); }
void SoundEffect::PlayAudioFinishScreen() { Play(audio_Finish); }
void SoundEffect::PlayAudioShowChecklist() { Play(audio_showChecklist); }
void SoundEffect::PlayAudioCap() { Play(audio_Cap); }
void SoundEffect::PlayAudioCapSucess() { Play(audio_CapSucess); }

// Range leaves out its upper bound, so the list size is the right limit: four clips draw 0 to 3.
void SoundEffect::PlayAudioFinishAction() {
  // An empty list would make the draw meaningless: nothing to praise with.
  if (audio_DoneAction.empty()) return;
  // The draw comes first, so a skipped call still uses up a number.
  int i = engine::Random::Range(0, static_cast<int>(audio_DoneAction.size()));
  auto* source = GetComponent<engine::AudioSource>();
  if (!source || source->IsPlaying()) return;
  Play(audio_DoneAction[static_cast<std::size_t>(i)]);
}

// Praise that prefers clips with a spoken voice and falls back to the whole list when there are
// none.
void SoundEffect::PlayAudioFinishSpoken() {
  if (audio_DoneAction.empty()) return;
  // One draw, as for any step, so the draws after a level's end do not shift.
  auto drawn = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(audio_DoneAction.size())));
  std::vector<std::size_t> spoken;
  for (std::size_t i = 0; i < audio_DoneAction.size(); ++i) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (audio_DoneAction[i].name.rfind("voice/", 0) == 0) spoken.push_back(i);
  }
  // With voice clips at 1, 3 and 4 and a draw of 5, 5 % 3 = 2 picks index 4. Reusing the draw
  // avoids taking a second random number.
  std::size_t pick = spoken.empty() ? drawn : spoken[drawn % spoken.size()];
  auto* source = GetComponent<engine::AudioSource>();
  if (!source || source->IsPlaying()) return;
  Play(audio_DoneAction[pick]);
}

void SoundEffect::StopAudioEffect() {
  // Stops praise as well as effects, since they share the source.
  if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
}

void SoundEffect::Reflect(engine::TypeBuilder<SoundEffect>& t) {
  t.Field("audio_start", &SoundEffect::audio_start);
  t.Field("audio_Finish", &SoundEffect::audio_Finish);
  t.Field("audio_showChecklist", &SoundEffect::audio_showChecklist);
  t.Field("audio_Cap", &SoundEffect::audio_Cap);
  t.Field("audio_CapSucess", &SoundEffect::audio_CapSucess);
  t.Field("audio_DoneAction", &SoundEffect::audio_DoneAction);
  t.Field("ShowBanner", &SoundEffect::ShowBanner);
  t.Method("PlayAudioStart", &SoundEffect::PlayAudioStart);
  t.Method("PlayAudioFinishScreen", &SoundEffect::PlayAudioFinishScreen);
  t.Method("PlayAudioShowChecklist", &SoundEffect::PlayAudioShowChecklist);
  t.Method("PlayAudioCap", &SoundEffect::PlayAudioCap);
  t.Method("PlayAudioCapSucess", &SoundEffect::PlayAudioCapSucess);
  t.Method("PlayAudioFinishAction", &SoundEffect::PlayAudioFinishAction);
  t.Method("PlayAudioFinishSpoken", &SoundEffect::PlayAudioFinishSpoken);
  t.Method("StopAudioEffect", &SoundEffect::StopAudioEffect);
}

}  // namespace game
