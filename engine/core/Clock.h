#pragma once
// The game clock.
// Every delta is scaled by timeScale; at 0 per-frame code still runs, but game
// time, delayed calls, waits, tweens, animation and physics stand.

namespace engine {

struct Clock {
  float timeScale = 1.f;
  float deltaTime = 0;          // scaled, this frame
  float unscaledDeltaTime = 0;  // real seconds this frame (after the long-frame clamp)
  double time = 0;              // scaled seconds since the world began
  double unscaledTime = 0;
  long frameCount = 0;
  static constexpr float fixedDeltaTime = 0.02f;
  // A stalled frame (a debugger, a slow disk) counts as this long at most, so
  // tweens and physics are not thrown far ahead.
  static constexpr float maxDeltaTime = 0.1f;
};

}  // namespace engine
