#pragma once
// The common base of the animator and the named-clip player.
// What the animation system steps and what the scene checker reads.
#include <memory>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/core/Component.h"

namespace engine {

class AnimPlayer : public Component {
 public:
  // One frame on the game clock (dt already scaled); samples the pose.
  virtual void Animate(float dt) = 0;
  // Every clip the component's fields name, also before it wakes.
  virtual std::vector<std::shared_ptr<const AnimClip>> DeclaredClips() const = 0;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
