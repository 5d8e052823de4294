#pragma once
// Animation clips: keyed tracks on the animated object and its children, plus events that call methods by name.
// Files: assets/anims/NAME.json (the format is in docs/scene-format.md). Clips
// are loaded once and shared.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/GameObject.h"

namespace engine {

enum class AnimProperty { Position, Scale, Rotation, Color, Alpha, Sprite, Active };
// How a key moves on to the next one.
enum class KeyInterp { Linear, Step, Ease };

struct AnimKey {
  float time = 0;
  KeyInterp interp = KeyInterp::Linear;
  float value[4] = {0, 0, 0, 0};  // x y / degrees / r g b a / alpha / active as 0 or 1
  std::string sprite;
};

struct AnimTrack {
  std::string path;  // below the animated object; "" = the object itself
  AnimProperty property = AnimProperty::Position;
  std::vector<AnimKey> keys;  // non-decreasing times
};

struct AnimEvent {
  float time = 0;
  std::string method;
  Arg arg;
};

struct AnimClip {
  std::string name;
  float length = 0;  // the explicit "length", else the last key's or event's time
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // sorted by time; equal times keep file order
};

// Parses one clip; every fault is appended to `errors` as "LABEL: fault" (LABEL
// defaults to the name) and the result is then null.
std::shared_ptr<const AnimClip> ParseAnimClip(const nlohmann::json& j, const std::string& name,
                                              std::vector<std::string>& errors, const std::string& label = "");
// assets/anims/NAME.json, loaded once. Null when missing or malformed; `error`
// (when given) says why.
std::shared_ptr<const AnimClip> LoadAnimClip(const std::string& name, std::string* error = nullptr);
// Forgets every loaded clip and controller (tools, tests that write files).
void ClearAnimCache();

// Puts the clip's pose at `time` onto root and the children its tracks name.
// Missing children are skipped.
void SampleClip(const AnimClip& clip, GameObject& root, float time);

}  // namespace engine
