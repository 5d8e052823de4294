#pragma once
// Level 1, the comb's teeth (a trigger collider): every messy-hair sprite
// (scene objects named "hairclean") they stay on loses 0.01 of alpha per
// physics step and is removed at 0.3 or less, so a fully opaque tuft goes
// after 70 steps of contact. Once the teeth have touched hair and no active
// "hairclean" is left, the comb is told (once).
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class CleanTocroi : public engine::Component {
 public:
  engine::ObjectRef Parent;  // the comb (carries DrapLuoc)
  engine::AudioClip audioClean;
  bool EnableCheck = false;

  void OnTriggerStay2D(engine::Collider2D& other) override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<CleanTocroi>& t);
};

}  // namespace game
