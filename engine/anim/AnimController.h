#pragma once
// The states of a "state" animator.
// Which clip each value of the integer parameter "state" plays, and what
// happens at the clip's end. Shared controllers live in
// assets/anims/NAME.controller.json; an Animator may also list its states
// inline.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/core/Registry.h"

namespace engine {

// Loop: start over. Hold: stay on the last frame. Next: go on to the state
// whose value is `next` (and "state" takes that value).
enum class PlayMode { Loop, Hold, Next };

struct AnimState {
  int value = 0;
  std::string clipName;
  PlayMode mode = PlayMode::Loop;
  int next = 0;
  std::shared_ptr<const AnimClip> clip;  // null when the clip is missing or broken
};

struct AnimControllerDef {
  std::string name;
  std::vector<AnimState> states;
  int defaultValue = 0;  // "default", else the first state's value

  const AnimState* Find(int value) const;
};

// Parses a controller object; a state's missing or broken clip is a fault too.
std::shared_ptr<const AnimControllerDef> ParseAnimController(const nlohmann::json& j, const std::string& name,
                                                             std::vector<std::string>& errors,
                                                             const std::string& label = "");
// assets/anims/NAME.controller.json, loaded once; null (with `error`) on faults.
std::shared_ptr<const AnimControllerDef> LoadAnimController(const std::string& name, std::string* error = nullptr);

// Field kinds. In a scene file `"controller": "level9/toilet"` names a shared
// controller; `"states": [ { "value": 1, "clip": "level9/toilet_flush",
// "mode": "next", "next": 0 } ]` lists states inline. Both report a missing
// clip or a broken file at load.
struct AnimControllerAsset {
  std::string name;
  std::shared_ptr<const AnimControllerDef> def;
};
void ReadField(const Json& j, AnimControllerAsset& out, LoadContext& ctx);
void ReadField(const Json& j, AnimState& out, LoadContext& ctx);

}  // namespace engine
