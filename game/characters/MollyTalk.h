#pragma once
// The teacher's speech popup.
// Lives once: grows in (1 s, bouncing), Molly says her line (its length + 0.5
// s, or 3 s without one; the same with sound off), shrinks away (0.7 s), sends
// `mess` to ReceiveMessOJ and destroys itself. Expects an AudioSource on this
// object.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
}

namespace game {

class MollyTalk : public engine::Component {
 public:
  engine::ObjectRef root;                     // the visual root that grows and shrinks
  engine::Ref<engine::Animator> CharMolly;    // "state" 1 talking, 0 quiet
  engine::AudioClip audiopopup;               // may be empty
  engine::AudioClip audiopopup_phongto;
  engine::AudioClip audiopopup_thunho;
  engine::ObjectRef ReceiveMessOJ;            // may be empty
  std::string mess;

  void Awake() override;
  void Start() override;
  void PlayAudioPopup();
  void ClosePopup();
  void MessCustom();

  static void Reflect(engine::TypeBuilder<MollyTalk>& t);

 private:
  void SetTalking(bool talking);
};

}  // namespace game
