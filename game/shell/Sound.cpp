/*
 * Keeps the background music going from scene to scene and restarts it only for a real change of
 * track. SetMusicBG and SetMusic first compare the request with the current track, then go through
 * Switch, which updates currentIndex and namedTrack together. The sound setting is asked before
 * each clip starts, while the touch effect in Update does not depend on it.
 */
#include "game/shell/Sound.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/base/Settings.h"
#include "game/shell/Route.h"

namespace game {

Sound* Sound::Find(const engine::World& world) {
  // The search is the base class's; the cast gives null when what it finds is not a Sound.
  return dynamic_cast<Sound*>(TouchSoundPlayer::Find(world));
}

void Sound::Awake() {
  GetWorld().DontDestroyOnLoad(&Object());
  ApplySoundSetting();
}

void Sound::PlayOpening() {
  if (SoundAllowed() && audio_KVO) audio_KVO->Play();
  // Runs with sound off or no opening clip too, so the home screen opens either way.
  Invoke(&Sound::NextScreen, 3.f);
}

void Sound::NextScreen() {
  PlayAudioBG();
  LoadScene("Home");
}

void Sound::PlayAudioBG() {
  if (SoundAllowed() && audioBG) audioBG->Play();
}

void Sound::SetMusicBG(int index) {
  if (index == currentIndex) return;
  // A track list that misses a scene's index is a set-up fault: say so, keep
  // the music that plays.
  if (index < 0 || static_cast<std::size_t>(index) >= soundBG.size()) {
    engine::Log::Error("Sound: no music track " + std::to_string(index) + " in soundBG");
    return;
  }
  Switch(soundBG[static_cast<std::size_t>(index)], index);
}

void Sound::SetMusic(const engine::AudioClip& track) {
  // The current track is the list entry when currentIndex is valid, otherwise namedTrack.
  bool listed = currentIndex >= 0 && static_cast<std::size_t>(currentIndex) < soundBG.size();
  if (track == (listed ? soundBG[static_cast<std::size_t>(currentIndex)] : namedTrack)) return;
  // A listed track takes its list index, so the two ways of choosing agree: after naming the track
  // at index 2, SetMusicBG(2) returns at once.
  auto at = std::find(soundBG.begin(), soundBG.end(), track);
  Switch(track, at == soundBG.end() ? -1 : static_cast<int>(at - soundBG.begin()));
}

void Sound::Switch(const engine::AudioClip& track, int index) {
  currentIndex = index;
  namedTrack = index < 0 ? track : engine::AudioClip();
  if (!audioBG) return;
  // The clip changes even with sound off, so a later PlayAudioBG starts the right track.
  audioBG->clip = track;
  if (SoundAllowed()) audioBG->Play();
}

void Sound::PlaySoundTouch() {
  // A touch sound still playing is left to finish, so quick touches do not restart it.
  if (SoundAllowed() && audioTouch && !audioTouch->IsPlaying()) audioTouch->Play();
}

void Sound::TurnoffSoundBG() {
  if (audioBG) audioBG->Stop();
}

void Sound::Update() {
  if (GamePaused(*this) || !TouchWentDown() || particlesTouch.Empty()) return;
  engine::Vec2 at = TouchWorldPoint();
  engine::Instantiate(particlesTouch, at);
}

void Sound::Reflect(engine::TypeBuilder<Sound>& t) {
  t.Field("audioBG", &Sound::audioBG);
  t.Field("soundBG", &Sound::soundBG);
  t.Field("audioTouch", &Sound::audioTouch);
  t.Field("audio_KVO", &Sound::audio_KVO);
  t.Field("particlesTouch", &Sound::particlesTouch);
  t.Field("currentIndex", &Sound::currentIndex);
  t.Method("PlayOpening", &Sound::PlayOpening);
  t.Method("NextScreen", &Sound::NextScreen);
  t.Method("PlayAudioBG", &Sound::PlayAudioBG);
  t.Method("SetMusicBG", &Sound::SetMusicBG);
  t.Method("PlaySoundTouch", &Sound::PlaySoundTouch);
  t.Method("TurnoffSoundBG", &Sound::TurnoffSoundBG);
}

}  // namespace game
