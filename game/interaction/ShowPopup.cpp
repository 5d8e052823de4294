/*
 * Runs a popup as a chain of delayed calls: Start schedules PlayAudio, which schedules PlayAudio2
 * or, without a second clip, ClosePopup, and that ends in Next. With a delay of 1 s and clips of 2
 * s and 3 s it closes after about 6 s.
 */
#include "game/interaction/ShowPopup.h"

#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/base/Settings.h"

namespace game {

void ShowPopup::Start() {
  Invoke(&ShowPopup::PlayAudio, timeDelayPlaySound);
  // Both waits are overwritten here, whatever the scene data held, and an unset clip counts as 0
  // seconds.
  time = ClipSet(audio_popup) ? audio_popup.Length() : 0.f;
  time2 = ClipSet(audio_popup2) ? audio_popup2.Length() : 0.f;
}

void ShowPopup::PlayAudio() {
  if (TextPopup) TextPopup->SetActive(true);
  if (MouthDF) MouthDF->SetActive(false);
  if (MouthSpeak) MouthSpeak->SetActive(true);
  if (ClipSet(audio_popup) && SoundAllowed()) PlayClipOnce(Object(), audio_popup, 1.f);
  // The wait is scheduled whether or not the clip was played, so the chain goes on with sound off.
  Invoke(ClipSet(audio_popup2) ? &ShowPopup::PlayAudio2 : &ShowPopup::ClosePopup, time);
}

void ShowPopup::PlayAudio2() {
  if (ClipSet(audio_popup2) && SoundAllowed()) PlayClipOnce(Object(), audio_popup2, 1.f);
  Invoke(&ShowPopup::ClosePopup, time2);
}

void ShowPopup::ClosePopup() {
  // The speaking mouth is destroyed, not hidden, so it can't be shown again afterwards.
  if (MouthSpeak) GetWorld().Destroy(MouthSpeak.Get());
  if (MouthDF) MouthDF->SetActive(true);
  if (TextPopup) TextPopup->SetActive(false);
  StopClip(Object());
  Next();
}

void ShowPopup::Next() {
  if (!OJReceiveMess) return;
  // Switched on before the message goes out, so the receiver is already active when it is told.
  OJReceiveMess->SetActive(true);
  if (!mess.empty()) OJReceiveMess->SendMessage(mess);
}

void ShowPopup::Reflect(engine::TypeBuilder<ShowPopup>& t) {
  t.Field("timeDelayPlaySound", &ShowPopup::timeDelayPlaySound);
  t.Field("audio_popup", &ShowPopup::audio_popup);
  t.Field("audio_popup2", &ShowPopup::audio_popup2);
  t.Field("time", &ShowPopup::time);
  t.Field("time2", &ShowPopup::time2);
  t.Field("OJReceiveMess", &ShowPopup::OJReceiveMess);
  t.MethodNameField("mess", &ShowPopup::mess, "OJReceiveMess");
  t.Field("MouthSpeak", &ShowPopup::MouthSpeak);
  t.Field("MouthDF", &ShowPopup::MouthDF);
  t.Field("TextPopup", &ShowPopup::TextPopup);
  t.Method("PlayAudio", &ShowPopup::PlayAudio);
  t.Method("PlayAudio2", &ShowPopup::PlayAudio2);
  t.Method("ClosePopup", &ShowPopup::ClosePopup);
  t.Method("Next", &ShowPopup::Next);
}

}  // namespace game
