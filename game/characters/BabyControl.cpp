/*
 * Turns a mood into three things at once: a body pose on the animator, a mouth state on the
 * referenced MouthBaby and a voice line on the audio source. The public reactions go through Pose
 * or SetMouth, and delayed calls chain them, as when Smile falls back to Stand. Those pending
 * calls are the shared state to watch, since a reaction that does not cancel them can be
 * overridden later. A missing animator or mouth is skipped, so the rest of the reaction still
 * happens.
 */
#include "game/characters/BabyControl.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/base/Settings.h"
#include "game/characters/MouthBaby.h"
#include "game/characters/VoiceLine.h"

namespace game {

engine::AudioSource* BabyControl::Source() const { return GetComponent<engine::AudioSource>(); }

void BabyControl::StopVoice() {
  if (auto* s = Source()) s->Stop();
}

void BabyControl::SetMouth(int mouthState) {
  if (MouthBaby* m = mouthCtrl.Get()) m->mstate = static_cast<MouthBaby::MyState>(mouthState);
}

// The mouth is set even when there is no Animator.
void BabyControl::Pose(int bodyState, int mouthState) {
  if (auto* body = GetComponent<engine::Animator>()) body->SetInteger("state", bodyState);
  SetMouth(mouthState);
}

void BabyControl::Smile() {
  // Cancelling first keeps an earlier Smile's Stand from cutting this one short: smiles at 0 s and
  // 1.5 s give one Stand at 3.5 s, not another at 2 s.
  CancelInvoke();
  PlayAudioSmile();
  Pose(StateHappy, static_cast<int>(MouthBaby::MyState::_Cuoi));
  Invoke(&BabyControl::Stand, 2.f);
}

// Schedules no Stand, so the happy pose holds until another reaction changes it.
void BabyControl::SmileLoop() {
  CancelInvoke();
  PlayAudioSmileLoop();
  Pose(StateHappy, static_cast<int>(MouthBaby::MyState::_Cuoi));
}

void BabyControl::Drink_Eat(const engine::AudioClip& e) {
  CancelInvoke();
  // With sound off or an empty clip the voice part is skipped, but the eating pose below still
  // applies.
  if (auto* s = Source(); s && !e.Empty() && SoundAllowed()) {
    s->clip = e;
    s->loop = true;
    s->Play();
  }
  // With the default StateEat of -1 the body gets StateHappy; a value of 3 would be used as it is.
  Pose(StateEat < 0 ? StateHappy : StateEat, static_cast<int>(MouthBaby::MyState::_AnUong));
}

// Changes only the mouth: smiling now, talking 2 s later. The body pose stays free for the caller
// to set.
void BabyControl::Smile_Talk() {
  SetMouth(static_cast<int>(MouthBaby::MyState::_Cuoi));
  Invoke(&BabyControl::Talk, 2.f);
}

void BabyControl::Talk() { SetMouth(static_cast<int>(MouthBaby::MyState::_Noichuyen)); }

// Sad comes after 4 s unless Wait(false) or a reaction that cancels all pending calls arrives
// first.
void BabyControl::Wait(bool IsActiveSad) {
  if (IsActiveSad) Invoke(&BabyControl::Sad, 4.f);
  else CancelInvoke(&BabyControl::Sad);
}

// Cancels nothing: a Sad 1 s into a Smile lasts only 1 s, because the pending Stand still runs.
void BabyControl::Sad() {
  PlayAudioSad();
  Pose(StateSad, static_cast<int>(MouthBaby::MyState::_Buon));
}

void BabyControl::Stand() {
  // Also ends the loop started by Drink_Eat, which has no timer of its own.
  StopVoice();
  Pose(StateRest, static_cast<int>(MouthBaby::MyState::_Binhthuong));
}

void BabyControl::PlayAudioSmile() {
  StopVoice();
  PlayRandomLine(Source(), audio_smile);
}

void BabyControl::PlayAudioSmileLoop() { PlayRandomLine(Source(), audio_smile); }

void BabyControl::PlayAudioSad() {
  StopVoice();
  PlayRandomLine(Source(), audio_sad);
}

void BabyControl::PlayAudioWaiting() {
  StopVoice();
  PlayRandomLine(Source(), audio_waiting);
}

void BabyControl::Reflect(engine::TypeBuilder<BabyControl>& t) {
  t.Field("audio_smile", &BabyControl::audio_smile);
  t.Field("audio_sad", &BabyControl::audio_sad);
  t.Field("audio_waiting", &BabyControl::audio_waiting);
  t.Field("mouthCtrl", &BabyControl::mouthCtrl);
  t.Field("StateSad", &BabyControl::StateSad);
  t.Field("StateRest", &BabyControl::StateRest);
  t.Field("StateHappy", &BabyControl::StateHappy);
  t.Field("StateEat", &BabyControl::StateEat);
  t.Method("Smile", &BabyControl::Smile);
  t.Method("SmileLoop", &BabyControl::SmileLoop);
  t.Method("Smile_Talk", &BabyControl::Smile_Talk);
  t.Method("Talk", &BabyControl::Talk);
  t.Method("Wait", &BabyControl::Wait);
  t.Method("Sad", &BabyControl::Sad);
  t.Method("Stand", &BabyControl::Stand);
  t.Method("PlayAudioSmile", &BabyControl::PlayAudioSmile);
  t.Method("PlayAudioSmileLoop", &BabyControl::PlayAudioSmileLoop);
  t.Method("PlayAudioSad", &BabyControl::PlayAudioSad);
  t.Method("PlayAudioWaiting", &BabyControl::PlayAudioWaiting);
}

}  // namespace game
