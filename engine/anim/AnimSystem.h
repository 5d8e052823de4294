#pragma once
// AnimSystem: steps every animator and named-clip player once a frame, on the game clock.
//
// Steps every animator and named-clip player once per frame, on the game clock
// (time scale 0 freezes them), after tweens and before rendering. Players that
// wake during a pass join on the next frame.
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

class AnimPlayer;

class AnimSystem : public System {
 public:
  explicit AnimSystem(World& world) : world(world) {}
  void Animate(float dt) override;

  void Add(AnimPlayer& player);
  void Remove(AnimPlayer& player);
  std::size_t PlayerCount() const;

 private:
  World& world;
  std::vector<ObjectId> players;  // none = removed during a pass
  bool stepping = false;
};

// Adds the system to the world (once; later calls return the same one).
AnimSystem* InstallAnim(World& world);
// Registers Animator and SkeletonAnimation, and the scene checker's test of
// animation events and clip paths. Idempotent.
void RegisterAnimTypes();

// For the scene checker and tools.
struct AnimEventRef {
  std::string clip;
  std::string method;
  float time = 0;
};
// The events of every clip an Animator or SkeletonAnimation names (empty for
// other components); works on objects that never woke.
std::vector<AnimEventRef> AnimEventsOf(const Component& component);
// Faults of one built object: events whose method no component of the object
// has, and tracks whose path names no child. Lines "PATH: Type: fault".
void CheckAnimationsOf(const GameObject& object, std::vector<std::string>& faults);
// Loads every clip and controller under anims/; one line per fault, naming the file.
std::vector<std::string> ValidateAnimationAssets();

}  // namespace engine
