/*
 * Reads animation clips from JSON and poses a tree of GameObjects from them at a given time.
 * LoadAnimClip finds the asset, has ParseAnimClip check and build it, and keeps the outcome, good
 * or bad, in a cache shared by later calls. The parser gathers as many errors as it can in one
 * pass and gives no clip if it found any, so sampling can count on non-empty tracks with ordered
 * keys. SampleClip then resolves each track's target and blends the two keys around the time.
 * Colour, alpha and sprite tracks go through the installed AnimTargetBinding and do nothing while
 * there is none.
 */
#include "engine/anim/AnimClip.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimTargetBinding.h"
#include "engine/anim/ParseContext.h"
#include "engine/core/JsonLimit.h"
#include "engine/core/Paths.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {
struct PropertyName {
  const char* name;
  AnimProperty property;
};
constexpr PropertyName kProperties[] = {
    {"position", AnimProperty::Position}, {"scale", AnimProperty::Scale}, {"rotation", AnimProperty::Rotation},
    {"color", AnimProperty::Color},       {"alpha", AnimProperty::Alpha}, {"sprite", AnimProperty::Sprite},
    {"active", AnimProperty::Active},
};

// Leaves `out` as it was on an unknown word, so the caller's default stands.
bool ReadInterp(const Json& j, KeyInterp& out, ParseContext& ctx) {
  std::string s;
  ReadField(j, s, ctx);
  if (s == "linear") out = KeyInterp::Linear;
  else if (s == "step") out = KeyInterp::Step;
  else if (s == "ease") out = KeyInterp::Ease;
  else {
    ctx.Error("interp must be \"linear\", \"step\" or \"ease\", not \"" + s + "\"");
    return false;
  }
  return true;
}

// Packs the value into the key's channels as SampleTrack unpacks them: x, y in 0 and 1; r, g, b, a
// in 0 to 3; rotation, alpha and the active switch in 0. A change to one side needs the same
// change in the other.
void ReadKeyValue(const Json& j, AnimProperty property, AnimKey& key, ParseContext& ctx) {
  switch (property) {
    case AnimProperty::Position:
    case AnimProperty::Scale: {
      Vec2 v;
      ReadField(j, v, ctx);
      key.value[0] = v.x;
      key.value[1] = v.y;
      break;
    }
    case AnimProperty::Rotation:
    case AnimProperty::Alpha: ReadField(j, key.value[0], ctx); break;
    case AnimProperty::Color: {
      Color c;
      ReadField(j, c, ctx);
      key.value[0] = c.r, key.value[1] = c.g, key.value[2] = c.b, key.value[3] = c.a;
      break;
    }
    case AnimProperty::Sprite:
      // A null value is accepted and leaves key.sprite as constructed.
      if (!j.is_null()) ReadField(j, key.sprite, ctx);
      break;
    case AnimProperty::Active: {
      bool b = false;
      ReadField(j, b, ctx);
      key.value[0] = b ? 1.f : 0.f;
      break;
    }
  }
}

// A misspelt key is an error rather than ignored, so it fails the whole clip.
void CheckKeys(const Json& j, std::initializer_list<const char*> allowed, ParseContext& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; }) == allowed.end())
      ctx.Error("unknown key \"" + it.key() + "\"");
}

bool ReadTime(const Json& j, float& out, ParseContext& ctx) {
  if (!JsonToFloat(j, out)) {
    ctx.Error("\"time\" must be a number");
    return false;
  }
  // A negative time is reported but still returns true, so the caller goes on to check the rest of
  // the entry; the recorded error rejects the clip in the end.
  if (out < 0) ctx.Error("negative time");
  return true;
}

AnimTrack ReadTrack(const Json& j, ParseContext& ctx) {
  AnimTrack track;
  if (!j.is_object()) {
    ctx.Error("a track must be an object");
    return track;
  }
  CheckKeys(j, {"path", "property", "interp", "keys"}, ctx);
  if (j.contains("path")) ReadField(j["path"], track.path, ctx);
  // "." and a missing path both end up as the empty path, which SampleClip takes as the root
  // itself.
  if (track.path == ".") track.path.clear();
  std::string property;
  if (j.contains("property")) ReadField(j["property"], property, ctx);
  auto found = std::find_if(std::begin(kProperties), std::end(kProperties),
                            [&](const PropertyName& p) { return property == p.name; });
  // Without a known property the shape of the key values is unknown too, so the keys are not read.
  if (found == std::end(kProperties)) {
    ctx.Error("unknown property \"" + property + "\"");
    return track;
  }
  track.property = found->property;
  KeyInterp defaultInterp = KeyInterp::Linear;
  if (j.contains("interp")) ReadInterp(j["interp"], defaultInterp, ctx);
  // Pictures and switches cannot blend: they always hold until the next key.
  bool discrete = track.property == AnimProperty::Sprite || track.property == AnimProperty::Active;
  if (discrete) defaultInterp = KeyInterp::Step;
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
    ctx.Error("track \"" + track.path + "\" " + property + ": \"keys\" must be a non-empty list");
    return track;
  }
  for (const Json& k : j["keys"]) {
    AnimKey key;
    key.interp = defaultInterp;
    if (!k.is_object()) {
      ctx.Error("a key must be an object");
      continue;
    }
    CheckKeys(k, {"time", "value", "interp"}, ctx);
    if (!k.contains("time") || !ReadTime(k["time"], key.time, ctx)) continue;
    if (!k.contains("value")) {
      ctx.Error("a key without \"value\"");
      continue;
    }
    ReadKeyValue(k["value"], track.property, key, ctx);
    // On a sprite or active track the word is still checked for spelling, but the key goes back to
    // Step whatever it says.
    if (k.contains("interp") && ReadInterp(k["interp"], key.interp, ctx) && discrete) key.interp = KeyInterp::Step;
    // Equal times are allowed and make a jump; backward ones are not, because KeysAround does a
    // binary search that needs sorted keys.
    if (!track.keys.empty() && key.time < track.keys.back().time)
      ctx.Error("track \"" + track.path + "\" " + property + ": key times go backwards");
    track.keys.push_back(std::move(key));
  }
  return track;
}

AnimEvent ReadEvent(const Json& j, ParseContext& ctx) {
  AnimEvent ev;
  if (!j.is_object()) {
    ctx.Error("an event must be an object");
    return ev;
  }
  CheckKeys(j, {"time", "method", "arg"}, ctx);
  if (!j.contains("time") || !ReadTime(j["time"], ev.time, ctx)) ctx.Error("an event without \"time\"");
  if (j.contains("method")) ReadField(j["method"], ev.method, ctx);
  if (ev.method.empty()) ctx.Error("an event without \"method\"");
  if (j.contains("arg")) {
    const Json& a = j["arg"];
    int whole = 0;
    float number = 0;
    if (a.is_boolean()) ev.arg = a.get<bool>();
    else if ((a.is_number_integer() || a.is_number_unsigned()) && JsonToInt(a, whole)) ev.arg = whole;
    else if (a.is_number() && JsonToFloat(a, number)) ev.arg = number;
    else if (a.is_string()) ev.arg = a.get<std::string>();
    else if (!a.is_null()) ctx.Error("event \"" + ev.method + "\": arg must be a number, bool or text");
  }
  return ev;
}

float Blend(const AnimKey& a, const AnimKey& b, int channel, float t) {
  // KeysAround gives either one key twice, where 1 avoids dividing by zero and the result is that
  // key's value, or two keys with b later than a.
  float u = (b.time > a.time) ? (t - a.time) / (b.time - a.time) : 1.f;
  // The earlier key's interp rules the whole span. From value 0 at 0 s to 10 at 2 s, time 0.5
  // gives u = 0.25: linear 2.5, ease 1.25 (u = 0.125), step 0.
  if (a.interp == KeyInterp::Step) u = 0;
  else if (a.interp == KeyInterp::Ease) u = Evaluate(Ease::InOutQuad, u);
  return a.value[channel] + (b.value[channel] - a.value[channel]) * u;
}

// The key pair around t: (i, i) before the first or after the last key.
std::pair<const AnimKey*, const AnimKey*> KeysAround(const std::vector<AnimKey>& keys, float t) {
  // Finds the first key strictly later than t, so a key takes effect exactly at its time. With
  // keys at 0, 1, 1 and 2, t = 1 gives the second key at 1 and the key at 2: the later of two
  // equal times wins.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimKey& k) { return v < k.time; });
  if (next == keys.begin()) return {&keys.front(), &keys.front()};
  if (next == keys.end()) return {&keys.back(), &keys.back()};
  return {&*(next - 1), &*next};
}

void SampleTrack(const AnimTrack& track, GameObject& target, float t) {
  // Not a structured binding: clang 14 (the fuzzing and the browser builds') cannot capture one.
  std::pair<const AnimKey*, const AnimKey*> around = KeysAround(track.keys, t);
  const AnimKey* a = around.first;
  const AnimKey* b = around.second;
  auto channel = [&](int c) { return Blend(*a, *b, c, t); };
  switch (track.property) {
    case AnimProperty::Position: target.SetLocalPosition({channel(0), channel(1)}); break;
    case AnimProperty::Scale: target.SetLocalScale({channel(0), channel(1)}); break;
    case AnimProperty::Rotation: target.SetLocalRotation(channel(0)); break;
    case AnimProperty::Color:
      if (auto* binding = GetAnimTargetBinding()) binding->SetColor(target, {channel(0), channel(1), channel(2), channel(3)});
      break;
    case AnimProperty::Alpha:
      if (auto* binding = GetAnimTargetBinding()) {
        Color c;
        // Alpha alone is replaced, so the colour has to be read back first. A colour track listed
        // after this one in the clip writes its own alpha over it.
        if (binding->GetColor(target, c)) {
          c.a = channel(0);
          binding->SetColor(target, c);
        }
      }
      break;
    case AnimProperty::Sprite:
      // Takes the earlier key's picture without blending, so it holds until the next key's time.
      if (auto* binding = GetAnimTargetBinding()) binding->SetSprite(target, a->sprite);
      break;
    case AnimProperty::Active: {
      bool on = a->value[0] > 0.5f;
      // Sampling repeats with the same value, so SetActive is called just when the state changes.
      if (target.ActiveSelf() != on) target.SetActive(on);
      break;
    }
  }
}

// Holds either a clip or the reason there is none.
struct CachedClip {
  std::shared_ptr<const AnimClip> clip;
  std::string error;
};
std::map<std::string, CachedClip>& ClipCache() {
  static std::map<std::string, CachedClip> cache;
  return cache;
}
std::shared_ptr<AnimTargetBinding>& Binding() {
  static std::shared_ptr<AnimTargetBinding> binding;
  return binding;
}
}  // namespace

void ClearControllerCache();  // AnimController.cpp

std::shared_ptr<const AnimClip> ParseAnimClip(const Json& j, const std::string& name,
                                              std::vector<std::string>& errors, const std::string& label) {
  ParseContext ctx(label.empty() ? name : label, errors);
  // The caller's list may already hold errors; those added from here on decide whether this clip
  // fails.
  std::size_t before = errors.size();
  auto clip = std::make_shared<AnimClip>();
  clip->name = name;
  if (!j.is_object()) {
    ctx.Error("a clip must be a JSON object");
    return nullptr;
  }
  CheckKeys(j, {"length", "tracks", "events"}, ctx);
  float last = 0;
  if (j.contains("tracks")) {
    if (!j["tracks"].is_array()) ctx.Error("\"tracks\" must be a list");
    else
      for (const Json& t : j["tracks"]) {
        AnimTrack track = ReadTrack(t, ctx);
        // A track can come back without keys after an error; back() below and KeysAround both need
        // at least one.
        if (track.keys.empty()) continue;
        last = std::max(last, track.keys.back().time);
        clip->tracks.push_back(std::move(track));
      }
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) ctx.Error("\"events\" must be a list");
    else
      for (const Json& e : j["events"]) {
        AnimEvent ev = ReadEvent(e, ctx);
        last = std::max(last, ev.time);
        clip->events.push_back(std::move(ev));
      }
  }
  // Events may be listed in any order in the JSON; the stable sort keeps those at the same time in
  // their listed order.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  // Without "length" the clip ends at its last key or event. A given length may be longer, not
  // shorter: with a last key at 2 s, 3 is accepted and 1.5 is an error.
  clip->length = last;
  if (j.contains("length")) {
    float length = 0;
    if (!JsonToFloat(j["length"], length) || length < 0) ctx.Error("\"length\" must be a number >= 0");
    else clip->length = length;
    if (clip->length < last) ctx.Error("\"length\" is shorter than its last key or event");
  }
  if (errors.size() != before) return nullptr;
  return clip;
}

std::shared_ptr<const AnimClip> LoadAnimClip(const std::string& name, std::string* error) {
  auto& cache = ClipCache();
  auto it = cache.find(name);
  if (it == cache.end()) {
    CachedClip entry;
    auto path = Paths::FindAsset("anims/" + name + ".json");
    if (!path) {
      entry.error = "anims/" + name + ".json: no such clip";
    } else {
      std::ifstream in(*path);
      std::string parseError;
      Json j = ParseJson(in, &parseError);
      std::vector<std::string> errors;
      std::string label = "anims/" + name + ".json";
      if (j.is_discarded()) errors.push_back(label + ": not valid JSON (" + parseError + ")");
      else entry.clip = ParseAnimClip(j, name, errors, label);
      for (auto& e : errors) entry.error += (entry.error.empty() ? "" : "; ") + e;
    }
    // Failures are stored as well, so a missing or broken clip is not read again until
    // ClearAnimCache, even if the file has changed since.
    it = cache.emplace(name, std::move(entry)).first;
  }
  // Written on success too, as an empty string, so an old message does not linger in the caller's
  // variable.
  if (error) *error = it->second.error;
  // Images the clip shows get ready with the scene that plays it.
  if (it->second.clip)
    for (const AnimTrack& track : it->second.clip->tracks)
      if (track.property == AnimProperty::Sprite)
        for (const AnimKey& key : track.keys) WantImage(key.sprite);
  return it->second.clip;
}

// Clips that callers still hold stay alive through their shared pointers; the next load by name
// reads the file again.
void ClearAnimCache() {
  ClipCache().clear();
  ClearControllerCache();
}

// Sets the pose alone: it neither fires events nor wraps the time, and times outside a track's
// keys hold its first or last one. Paths are looked up on every call, and a track whose target is
// absent or destroyed is skipped. Tracks apply in clip order, so the later of two on the same
// property wins.
void SampleClip(const AnimClip& clip, GameObject& root, float time) {
  for (const AnimTrack& track : clip.tracks) {
    GameObject* target = track.path.empty() ? &root : root.FindChild(track.path);
    if (target && !target->IsDestroyed()) SampleTrack(track, *target, time);
  }
}

// Shares ownership of the binding until the next call replaces it; the raw pointer from
// GetAnimTargetBinding should not be kept past that. Null turns off colour, alpha and sprite
// tracks.
void SetAnimTargetBinding(std::shared_ptr<AnimTargetBinding> binding) { Binding() = std::move(binding); }
AnimTargetBinding* GetAnimTargetBinding() { return Binding().get(); }

}  // namespace engine
