#pragma once
// Tweens drive a property of an object to a value over a duration on the game clock (frozen at time scale 0).
// A tween reads its start value on its first update, so tweens queued in one
// frame chain naturally. It is dropped silently, its callback unrun, once its
// object (or the object it is linked to) is gone. Several tweens on one
// property run side by side; the last updated wins. A duration of 0 completes
// at the first update.
//
//   engine::Tween::MoveLocal(*obj, {0, 1}, 0.5f).SetEase(engine::Ease::OutBounce)
//       .OnComplete([this] { Done(); });
#include <cstdint>
#include <functional>

#include "engine/core/Ids.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/tween/Ease.h"

namespace engine {

using TweenId = std::uint32_t;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : id(id) {}
  TweenHandle& SetEase(Ease ease);
  // The target becomes start + the given value (read on the first update).
  TweenHandle& SetRelative(bool relative = true);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& OnComplete(std::function<void()> callback);
  // Also dropped when `other` is gone (use it when the callback touches it).
  TweenHandle& SetLink(const GameObject& other);
  // Stops the tween; with complete, jumps to the end and runs the callback.
  void Kill(bool complete = false);
  bool IsActive() const;
  TweenId Id() const { return id; }

 private:
  TweenId id = 0;
};

namespace Tween {
TweenHandle MoveLocal(GameObject& object, Vec2 to, float duration);
TweenHandle Move(GameObject& object, Vec2 toWorld, float duration);
TweenHandle Scale(GameObject& object, Vec2 to, float duration);
TweenHandle Rotate(GameObject& object, float toDegrees, float duration);
// Any float property (a scroll position): get reads the start, set applies.
TweenHandle Float(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
// A pure wait: completes after duration (handy for chained callbacks).
TweenHandle Delay(GameObject& owner, float duration);
// Stops every tween on object, without callbacks.
void KillAll(const GameObject& object);
int ActiveCount();
}  // namespace Tween

class TweenSystem : public System {
 public:
  TweenSystem();
  ~TweenSystem() override;
  void LateUpdate(float dt) override;
  void OnObjectRemoved(GameObject& object) override;
  struct State;
  State& state;
};

TweenSystem* InstallTweens(World& world);

}  // namespace engine
