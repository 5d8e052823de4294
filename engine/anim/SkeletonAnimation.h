#pragma once
// The named-clip player of characters made of parts.
// PlayAnim("idle") switches to that clip from its start (also when it is
// already playing). `loop` says whether clips start over or hold their last
// frame.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimPlayer.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Registry.h"

namespace engine {

// Field kind: `{ "idle": "characters/bella/idle", "thaydo": "..." }`; every
// clip is loaded (and a missing one reported) when the scene is read.
struct AnimClipTable {
  std::vector<std::pair<std::string, std::shared_ptr<const AnimClip>>> entries;
  const AnimClip* Find(const std::string& name) const;
};
void ReadField(const Json& j, AnimClipTable& out, LoadContext& ctx);

class SkeletonAnimation : public AnimPlayer {
 public:
  AnimClipTable clips;
  std::string animation = "idle";  // played when the object wakes, if listed
  bool loop = true;
  float speed = 1;

  static void Reflect(TypeBuilder<SkeletonAnimation>& t);

  // An unknown name is an error line and the current clip plays on.
  void PlayAnim(std::string name);
  float ClipLength(const std::string& name) const;
  const std::string& CurrentAnimation() const { return currentName; }
  bool IsPlaying() const;

  void Awake() override;
  void Animate(float dt) override;
  std::vector<std::shared_ptr<const AnimClip>> DeclaredClips() const override;

 private:
  std::shared_ptr<const AnimClip> Lookup(const std::string& name) const;

  std::string currentName;
  ClipPlayer player;
  unsigned generation = 0;
};

}  // namespace engine
