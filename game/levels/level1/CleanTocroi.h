#pragma once
// Level 1, the comb's teeth (a trigger collider).
// Every messy-hair tuft (scene objects named "hairclean") they stay on is
// combed a little each physics step and goes after kCombSteps steps of contact
// in all. Once the teeth have touched hair and no active "hairclean" is left,
// the comb is told (once).
//
// A tuft being combed stays plainly visible until it goes: it pales only to
// kCombedAlpha and shrinks a little, so a child always sees what is left to
// comb (a tuft faded almost to nothing, still asked for by the hint, is a tuft
// a child cannot find). Six tufts at kCombSteps each take a child who rubs
// across the head a few seconds, not half a minute.
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ids.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class CleanTocroi : public engine::Component {
 public:
  static constexpr int kCombSteps = 30;        // 0.6 s of contact at 50 steps a second
  static constexpr float kCombedAlpha = 0.7f;  // a tuft's alpha just before it goes
  static constexpr float kCombedScale = 0.8f;  // and its size, of the size it had

  engine::ObjectRef Parent;  // the comb (carries DrapLuoc)
  engine::AudioClip audioClean;
  bool EnableCheck = false;

  void OnTriggerStay2D(engine::Collider2D& other) override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<CleanTocroi>& t);

 private:
  struct Combing {
    int steps = 0;
    engine::Vec2 scale;  // the tuft's own, before combing
  };
  std::unordered_map<engine::ObjectId, Combing> combing;
};

}  // namespace game
