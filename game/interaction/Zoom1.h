#pragma once
// Level 1's scene zoom.
// It sits on the scene root and frames the action by moving and scaling that
// root (towards the head for combing and brushing, back out for the rest), and
// by moving and scaling the character figure (CharacterTransform) for the
// dressing views. Every framing is a 1 s tween with the default ease; framings
// are not chained, so one started during another drives the same properties at
// the same time (the last one wins).
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Zoom1 : public engine::Component {
 public:
  engine::AudioClip audio_phongto;  // zoom in
  engine::AudioClip audio_thunho;   // zoom out
  engine::ObjectRef CharacterTransform;

  void Phongto_TopHead();
  void Phongto_Dau();
  void Thunho();
  void Thunho_Fullbody();
  void ThunhoToanthan();
  void Phongto_DressAo();
  void Phongto_DressVay();
  // Kept for the group buttons that name them; they leave the framing as it is.
  void Phongto_HalfBody() {}
  void Phongto_Than() {}

  static void Reflect(engine::TypeBuilder<Zoom1>& t);

 private:
  void PlaySound(const engine::AudioClip& clip);
  void FrameRoot(engine::Vec2 position, float scale);
  void FrameFigure(engine::Vec2 position, float scale);
};

}  // namespace game
