#pragma once
// One play head on one clip, shared by the animator and the named-clip player.
// Events fire exactly once per pass through the clip, in time order, however
// far one step jumps: the window of a step is [from, to), and the step that
// reaches the clip's end takes the end itself too, so an event at the last
// frame fires before a loop starts over.
#include <functional>
#include <memory>

#include "engine/anim/AnimClip.h"

namespace engine {

class ClipPlayer {
 public:
  // `fire` returns false when the step must stop at once: the owner switched
  // clips, was switched off or destroyed.
  using EventSink = std::function<bool(const AnimEvent&)>;

  void Start(std::shared_ptr<const AnimClip> clip, bool loop);
  // Moves the play head by dt >= 0. Returns the seconds left over when a
  // non-looping clip reached its end during this step; negative otherwise.
  float Advance(float dt, const EventSink& fire);
  void Sample(GameObject& root) const;

  const AnimClip* Clip() const { return clip.get(); }
  float Length() const { return clip ? clip->length : 0.f; }
  float Head() const { return head; }        // position in the clip
  float Elapsed() const { return elapsed; }  // since Start, not wrapped or clamped
  bool Finished() const { return finished; } // a non-looping clip at its end

 private:
  bool Fire(float from, float to, bool takeEnd, const EventSink& fire) const;

  std::shared_ptr<const AnimClip> clip;
  bool loop = true;
  float head = 0;
  float elapsed = 0;
  bool finished = false;
};

}  // namespace engine
