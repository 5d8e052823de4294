/*
 * Maps reactions to named animations on the AnimController beside it, with random voice lines for
 * smiling and waiting. Smile and ThayDo return to "idle" through a delayed Stand, while the other
 * animations are left to run until something replaces them.
 */
#include "game/characters/CharControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/characters/AnimController.h"
#include "game/characters/VoiceLine.h"

namespace game {

void CharControl::Play(const char* animationName) {
  // A character without its AnimController still speaks; it just does not move.
  if (auto* anim = GetComponent<AnimController>()) anim->PlayAnim(animationName);
}

void CharControl::Smile() {
  engine::Log::Debug("Smile");
  PlayAudioSmile();
  Play("thaydo");
  // The delayed Stand is not cancelled by other reactions: Speak called 1 s after Smile is
  // replaced by "idle" 1 s later.
  Invoke(&CharControl::Stand, 2.f);
}

void CharControl::Stand() { Play("idle"); }
void CharControl::Speak() { Play("noichuyen"); }
void CharControl::XucMieng() { Play("sucmieng"); }
void CharControl::DanhRang() { Play("danhrang"); }

// The same movement and return as Smile, without the voice line or the log entry.
void CharControl::ThayDo() {
  Play("thaydo");
  Invoke(&CharControl::Stand, 2.f);
}

void CharControl::PlayAudioSmile() { PlayRandomLine(GetComponent<engine::AudioSource>(), audio_smile); }
// Voice only; the current animation goes on.
void CharControl::PlayAudioWaiting() { PlayRandomLine(GetComponent<engine::AudioSource>(), audio_waiting); }

void CharControl::Reflect(engine::TypeBuilder<CharControl>& t) {
  t.Field("audio_smile", &CharControl::audio_smile);
  t.Field("audio_sad", &CharControl::audio_sad);
  t.Field("audio_waiting", &CharControl::audio_waiting);
  t.Method("Smile", &CharControl::Smile);
  t.Method("Stand", &CharControl::Stand);
  t.Method("Speak", &CharControl::Speak);
  t.Method("XucMieng", &CharControl::XucMieng);
  t.Method("DanhRang", &CharControl::DanhRang);
  t.Method("ThayDo", &CharControl::ThayDo);
  // Sad has an empty body; registering it keeps the name callable, with no effect.
  t.Method("Sad", &CharControl::Sad);
  t.Method("PlayAudioSmile", &CharControl::PlayAudioSmile);
  t.Method("PlayAudioWaiting", &CharControl::PlayAudioWaiting);
}

}  // namespace game
