/*
 * Plays a speech popup from start to end as a chain in which each step starts the next. Awake
 * hides the root, Start grows it, PlayAudioPopup speaks and sets a timer, ClosePopup shrinks it,
 * and MessCustom reports and destroys the object. The three clips share one AudioSource. Without a
 * root the two tweens are skipped and the chain goes straight on.
 */
#include "game/characters/MollyTalk.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/characters/VoiceLine.h"

namespace game {

void MollyTalk::Awake() {
  // Scaled to zero already at wake, so that the growing in Start begins from nothing.
  if (auto* r = root.Get()) r->SetLocalScale({0, 0});
}

void MollyTalk::Start() {
  PlayLine(GetComponent<engine::AudioSource>(), audiopopup_phongto);
  // The completion callback holds a bare `this`, which is why the tween is linked to this object.
  // The line is spoken only once the popup has its full size.
  if (auto* r = root.Get())
    engine::Tween::Scale(*r, {1.2f, 1.2f}, 1.f)
        .SetEase(engine::Ease::OutBounce)
        .SetLink(Object())
        .OnComplete([this] { PlayAudioPopup(); });
  else
    PlayAudioPopup();
}

void MollyTalk::SetTalking(bool talking) {
  if (auto* molly = CharMolly.Get()) molly->SetInteger("state", talking ? 1 : 0);
}

// A clip of 2.5 s closes the popup after 3 s; an empty one also gives 3 s, by the fixed wait.
void MollyTalk::PlayAudioPopup() {
  SetTalking(true);
  PlayLine(GetComponent<engine::AudioSource>(), audiopopup);
  // The wait follows the clip whether or not it was heard.
  Invoke(&MollyTalk::ClosePopup, audiopopup.Empty() ? 3.f : audiopopup.Length() + 0.5f);
}

void MollyTalk::ClosePopup() {
  SetTalking(false);
  auto* source = GetComponent<engine::AudioSource>();
  // Cuts a line that is still playing, since the closing sound uses the same source.
  if (source) source->Stop();
  PlayLine(source, audiopopup_thunho);
  // ClosePopup can also be called by name before its timer fires; dropping the pending call keeps
  // it from running again during the shrink.
  CancelInvoke();
  if (auto* r = root.Get())
    engine::Tween::Scale(*r, {0, 0}, 0.7f)
        .SetEase(engine::Ease::Linear)
        .SetLink(Object())
        .OnComplete([this] { MessCustom(); });
  else
    MessCustom();
}

void MollyTalk::MessCustom() {
  // Sent before the object is destroyed, since `mess` and the receiver are fields of this
  // component.
  if (auto* receiver = ReceiveMessOJ.Get()) receiver->SendMessage(mess);
  GetWorld().Destroy(&Object());
}

void MollyTalk::Reflect(engine::TypeBuilder<MollyTalk>& t) {
  t.Field("root", &MollyTalk::root);
  t.Field("CharMolly", &MollyTalk::CharMolly);
  t.Field("audiopopup", &MollyTalk::audiopopup);
  t.Field("audiopopup_phongto", &MollyTalk::audiopopup_phongto);
  t.Field("audiopopup_thunho", &MollyTalk::audiopopup_thunho);
  t.Field("ReceiveMessOJ", &MollyTalk::ReceiveMessOJ);
  t.MethodNameField("mess", &MollyTalk::mess, "ReceiveMessOJ");
  t.Method("PlayAudioPopup", &MollyTalk::PlayAudioPopup);
  t.Method("ClosePopup", &MollyTalk::ClosePopup);
  t.Method("MessCustom", &MollyTalk::MessCustom);
}

}  // namespace game
