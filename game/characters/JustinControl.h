#pragma once
// JustinControl: Justin on the bus, his phone wish, his call and his dance.
//
// Justin on the bus: wishes for the phone, talks on it (the clip's length
// + 0.5 s, or 3 s without a clip, sound on or off), then Bella wishes; later
// he dances out of his seat, and his tap brings him back to a belt that
// must be fastened again. Body "state": 2 on the phone, 3 smiling after the
// call, 4 resting after it, 5 dancing (also his tappable pose).
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/characters/ChildWish.h"

namespace game {

class BellaControl;

class JustinControl : public ChildWish {
 public:
  engine::Ref<ActiveToPlay> DienthoaiActive;  // the phone
  engine::Ref<game::BellaControl> BellaControl;
  engine::ObjectRef Daiantoan1;  // his belt while he sits
  engine::ObjectRef Daiantoan2;  // the belt left open while he dances
  engine::ObjectRef Daiantoan3;  // the belt to fasten again
  engine::ObjectRef PopupJustinTalkPhone;
  engine::AudioClip audiotalk;  // may be empty

  JustinControl() : ChildWish(1.5f) {}

  void MuonChoiDienthoai();
  void Nghedienthoai();
  void PlayAudioTalkPhone();
  void Nhaymua();
  void SmileNhaymua();
  void OnMouseDown() override;
  // How long the call lasts, whatever the sound setting.
  float TalkSeconds() const;

  static void Reflect(engine::TypeBuilder<JustinControl>& t);

 protected:
  ActiveToPlay* WishedItem() const override { return DienthoaiActive.Get(); }
  int PlayPose() const override { return 5; }

 private:
  engine::Routine FinishTalk(float delayTime);
};

}  // namespace game
