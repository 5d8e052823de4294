#pragma once
// System: an engine module (physics, input, tweens, animation, rendering, audio) plugged into the frame.
//
// Engine modules (physics, input, tweens, animation, rendering, audio, the scene
// manager) plug into the frame as systems. The world calls their hooks in the
// frame order:
//   input events -> touch handlers -> fixed steps (components' FixedUpdate, then
//   each system's FixedStep) -> Start -> Update -> delayed calls -> routines ->
//   LateUpdate (tweens) -> Animate -> Render -> end-of-frame routines -> deferred
//   destroys -> EndOfFrame (pending scene load).
#include "engine/core/Ids.h"

namespace engine {

class System {
 public:
  virtual ~System() = default;
  virtual void Input(float /*unscaledDt*/) {}
  virtual void Touch() {}
  virtual void FixedStep(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void Animate(float /*dt*/) {}
  virtual void Render() {}
  virtual void EndOfFrame() {}
  // The world was suspended (a full-screen advert took the focus) or resumed.
  virtual void OnSuspended(bool /*suspended*/) {}
  // An object is being removed (after its components' OnDestroy).
  virtual void OnObjectRemoved(GameObject&) {}
  // An object went out of (or came back into) the active hierarchy.
  virtual void OnActiveChanged(GameObject&, bool /*active*/) {}
};

}  // namespace engine
