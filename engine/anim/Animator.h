#pragma once
// The "state" animator: plays the clip of the state whose value the integer parameter "state" holds.
// Changing "state" switches at once to the new state's clip from its time 0;
// setting the value it already has changes nothing, so scripts may set it every
// frame. A "next" state ends by setting "state" to its next value. Switched
// off, it stops advancing and keeps its pose; when its object is switched off
// and on again it starts over from the default state.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Registry.h"

namespace engine {

class Animator : public AnimPlayer {
 public:
  AnimControllerAsset controller;  // a shared controller, or
  std::vector<AnimState> states;   // states listed inline
  float speed = 1;

  static void Reflect(TypeBuilder<Animator>& t);

  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetState(int value) { SetInteger("state", value); }

  int CurrentState() const { return current ? current->value : 0; }
  const std::string& CurrentClipName() const;
  float CurrentClipLength() const { return player.Length(); }
  // Seconds since the current state began, at this animator's speed; keeps
  // counting on a held last frame.
  float GetCurrentStateTime() const { return player.Elapsed(); }
  float NormalizedTime() const;
  // Enabled, active, and its clip still moving (a held clip at its end is not).
  bool IsPlaying() const;
  // The length of the clip that `value` plays; 0 when no state has it.
  float StateClipLength(int value) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Animate(float dt) override;
  std::vector<std::shared_ptr<const AnimClip>> DeclaredClips() const override;

 private:
  const AnimControllerDef* Def() const;
  void Restart();
  void EnsureStarted();
  void Enter(const AnimState& state);

  mutable std::shared_ptr<const AnimControllerDef> inlineDef;
  bool begun = false;
  std::map<std::string, int, std::less<>> parameters;
  const AnimState* current = nullptr;
  ClipPlayer player;
  unsigned generation = 0;  // bumped on each state change, so events can tell
  bool restartOnEnable = false;
};

}  // namespace engine
