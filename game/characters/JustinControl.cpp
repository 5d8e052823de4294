/*
 * Carries Justin through two scenes of play: the phone call and the dance. Nghedienthoai sets up
 * the call and PlayAudioTalkPhone starts both the clip and the FinishTalk routine, which ends the
 * call by time and passes the turn to Bella. Nhaymua later lifts him from his seat, and a tap
 * undoes that. Three belt objects follow these steps, the old one being destroyed as the next is
 * switched on.
 */
#include "game/characters/JustinControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/characters/BellaControl.h"
#include "game/characters/VoiceLine.h"
#include "game/interaction/ActiveToPlay.h"

namespace game {

namespace {
constexpr int kPhone = 2;
constexpr int kAfterCall = 3;
constexpr int kRest = 4;
// Same number as PlayPose() in the header, so becoming tappable does not interrupt the dance;
// change both together.
constexpr int kDance = 5;
constexpr float kTalkWithoutClip = 3.f;
constexpr float kTalkAfterClip = 0.5f;
constexpr float kRestAfterCall = 2.f;
constexpr float kDanceY = -0.1f;
constexpr float kSeatY = 0.11f;

// Only the height changes; x is read back so that he stays in his own place along the row.
void SetLocalY(engine::GameObject& object, float y) {
  engine::Vec2 p = object.LocalPosition();
  object.SetLocalPosition({p.x, y});
}
}  // namespace

void JustinControl::MuonChoiDienthoai() { ShowThink(); }

void JustinControl::Nghedienthoai() {
  // The bubble is destroyed, not hidden, so this step serves one wish only.
  if (auto* bubble = Think.Get()) GetWorld().Destroy(bubble);
  SetActiveIfSet(PopupJustinTalkPhone, true);
  if (auto* baby = Baby()) baby->Talk();
  SetAnimatorState(Object(), kPhone);
  PlayAudioTalkPhone();
}

// A clip of 4 s gives 4.5 s; an unset clip or one of length 0 gives 3 s. The extra half second is
// added only to a real clip.
float JustinControl::TalkSeconds() const {
  // A clip that names no sound has no length: it counts as no clip.
  const float length = audiotalk.Empty() ? 0.f : audiotalk.Length();
  return length > 0.f ? length + kTalkAfterClip : kTalkWithoutClip;
}

void JustinControl::PlayAudioTalkPhone() {
  PlayLine(GetComponent<engine::AudioSource>(), audiotalk);
  // The routine is timed from the clip's length and not from the playing source, so Bella's turn
  // comes even when PlayLine stays silent.
  StartCoroutine(FinishTalk(TalkSeconds()));
}

// Ends the call in two stages: after `delayTime` Bella's wish starts and he smiles, and 2 s later
// he rests. With a 4 s clip the smile comes at 4.5 s and the rest at 6.5 s, while Bella's wish is
// already running.
engine::Routine JustinControl::FinishTalk(float delayTime) {
  co_await engine::Wait(delayTime);
  if (auto* bella = BellaControl.Get()) bella->MuonAnkeo();
  if (auto* popup = PopupJustinTalkPhone.Get()) GetWorld().Destroy(popup);
  SetAnimatorState(Object(), kAfterCall);
  if (auto* baby = Baby()) baby->PlayAudioSmile();
  SetMouth(MouthBaby::MyState::_Cuoi);
  co_await engine::Wait(kRestAfterCall);
  SetAnimatorState(Object(), kRest);
  SetMouth(MouthBaby::MyState::_Binhthuong);
}

// The closed belt gives way to the open one before he moves to the dancing height and pose.
void JustinControl::Nhaymua() {
  if (auto* belt = Daiantoan1.Get()) GetWorld().Destroy(belt);
  SetActiveIfSet(Daiantoan2, true);
  SetLocalY(Object(), kDanceY);
  SetAnimatorState(Object(), kDance);
  SetMouth(MouthBaby::MyState::_Cuoi);
  SmileNhaymua();
}

void JustinControl::SmileNhaymua() {
  if (auto* baby = Baby()) baby->PlayAudioSmile();
}

void JustinControl::OnMouseDown() {
  // While the game is paused nothing below runs, so he stays at the dancing height with the open
  // belt and can be tapped again.
  if (!TakeTap(true)) return;
  if (auto* phone = DienthoaiActive.Get()) phone->Object().SetActive(true);
  // Puts back the height that Nhaymua changed; x is untouched by both moves.
  SetLocalY(Object(), kSeatY);
  if (auto* belt = Daiantoan2.Get()) GetWorld().Destroy(belt);
  SetActiveIfSet(Daiantoan3, true);
}

void JustinControl::Reflect(engine::TypeBuilder<JustinControl>& t) {
  ReflectWish(t);
  t.Field("DienthoaiActive", &JustinControl::DienthoaiActive);
  t.Field("BellaControl", &JustinControl::BellaControl);
  t.Field("Daiantoan1", &JustinControl::Daiantoan1);
  t.Field("Daiantoan2", &JustinControl::Daiantoan2);
  t.Field("Daiantoan3", &JustinControl::Daiantoan3);
  t.Field("PopupJustinTalkPhone", &JustinControl::PopupJustinTalkPhone);
  t.Field("audiotalk", &JustinControl::audiotalk);
  t.Method("MuonChoiDienthoai", &JustinControl::MuonChoiDienthoai);
  t.Method("Nghedienthoai", &JustinControl::Nghedienthoai);
  t.Method("PlayAudioTalkPhone", &JustinControl::PlayAudioTalkPhone);
  t.Method("Nhaymua", &JustinControl::Nhaymua);
  t.Method("SmileNhaymua", &JustinControl::SmileNhaymua);
}

}  // namespace game
