/*
 * Builds the state tables of animators from JSON, with each state's clip already resolved through
 * LoadAnimClip, so a controller loads only if all its clips do. Shared controllers go through
 * LoadAnimController, which caches the result by name, then ParseAnimController, which reads the
 * states one by one and afterwards checks how they refer to each other. The two ReadField
 * overloads serve component fields: one looks up a shared controller by name, the other reads a
 * single inline state.
 */
#include "engine/anim/AnimController.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/ParseContext.h"
#include "engine/core/JsonLimit.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {
struct CachedController {
  std::shared_ptr<const AnimControllerDef> def;
  std::string error;
};
std::map<std::string, CachedController>& ControllerCache() {
  static std::map<std::string, CachedController> cache;
  return cache;
}

// Reads one state; clip faults are reported through ctx.
void ReadState(const Json& j, AnimState& out, LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("a state must be an object");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "value" && it.key() != "clip" && it.key() != "mode" && it.key() != "next")
      ctx.Error("state: unknown key \"" + it.key() + "\"");
  if (j.contains("value")) ReadField(j["value"], out.value, ctx);
  else ctx.Error("a state without \"value\"");
  if (j.contains("clip")) ReadField(j["clip"], out.clipName, ctx);
  // Without a clip name there is nothing to load, so the remaining fields are not looked at.
  if (out.clipName.empty()) {
    ctx.Error("state " + std::to_string(out.value) + ": no \"clip\"");
    return;
  }
  std::string mode = "loop";
  if (j.contains("mode")) ReadField(j["mode"], mode, ctx);
  if (mode == "loop") out.mode = PlayMode::Loop;
  else if (mode == "hold") out.mode = PlayMode::Hold;
  else if (mode == "next") out.mode = PlayMode::Next;
  else ctx.Error("state " + std::to_string(out.value) + ": mode must be \"loop\", \"hold\" or \"next\"");
  // "next" is read in any mode but required only for mode "next"; CheckNexts likewise ignores it
  // for loop and hold.
  if (j.contains("next")) ReadField(j["next"], out.next, ctx);
  else if (out.mode == PlayMode::Next) ctx.Error("state " + std::to_string(out.value) + ": mode \"next\" without \"next\"");
  std::string error;
  // One message may hold several clip faults, already joined by LoadAnimClip.
  out.clip = LoadAnimClip(out.clipName, &error);
  if (!out.clip) ctx.Error(error);
}

// Every "next" must name a listed state.
void CheckNexts(const AnimControllerDef& def, LoadContext& ctx) {
  // Runs once all states are in the list, because a state may go on to one listed after it.
  for (const AnimState& s : def.states)
    if (s.mode == PlayMode::Next && !def.Find(s.next))
      ctx.Error("state " + std::to_string(s.value) + ": next state " + std::to_string(s.next) + " is not listed");
}
}  // namespace

// Called by ClearAnimCache, which declares it itself. Controllers in use live on through their
// shared pointers.
void ClearControllerCache() { ControllerCache().clear(); }

// The pointer leads into `states`, so it is valid only while that list is unchanged. Null means
// the value is not listed.
const AnimState* AnimControllerDef::Find(int value) const {
  for (const AnimState& s : states)
    if (s.value == value) return &s;
  return nullptr;
}

std::shared_ptr<const AnimControllerDef> ParseAnimController(const Json& j, const std::string& name,
                                                             std::vector<std::string>& errors,
                                                             const std::string& label) {
  ParseContext ctx(label.empty() ? name : label, errors);
  std::size_t before = errors.size();
  auto def = std::make_shared<AnimControllerDef>();
  def->name = name;
  if (!j.is_object() || !j.contains("states") || !j["states"].is_array() || j["states"].empty()) {
    ctx.Error("a controller is an object with a non-empty \"states\" list");
    return nullptr;
  }
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "states" && it.key() != "default") ctx.Error("unknown key \"" + it.key() + "\"");
  for (const Json& s : j["states"]) {
    AnimState state;
    ReadState(s, state, ctx);
    // Must come before the push, or the state would find itself.
    if (def->Find(state.value)) ctx.Error("state " + std::to_string(state.value) + " is listed twice");
    def->states.push_back(std::move(state));
  }
  // front() is there to read: the list was checked as non-empty, and even a faulty entry adds a
  // state.
  def->defaultValue = def->states.front().value;
  if (j.contains("default")) {
    ReadField(j["default"], def->defaultValue, ctx);
    if (!def->Find(def->defaultValue)) ctx.Error("default state " + std::to_string(def->defaultValue) + " is not listed");
  }
  CheckNexts(*def, ctx);
  // Compared with the count at the start, because the caller's list may already hold other faults.
  if (errors.size() != before) return nullptr;
  return def;
}

// The cache is keyed by the bare name, without folder or suffix. Failures are kept too, so a
// missing or broken file is reported again from memory until the cache is cleared.
std::shared_ptr<const AnimControllerDef> LoadAnimController(const std::string& name, std::string* error) {
  auto& cache = ControllerCache();
  auto it = cache.find(name);
  if (it == cache.end()) {
    CachedController entry;
    std::string label = "anims/" + name + ".controller.json";
    auto path = Paths::FindAsset(label);
    if (!path) {
      entry.error = label + ": no such controller";
    } else {
      std::ifstream in(*path);
      std::string parseError;
      Json j = ParseJson(in, &parseError);
      std::vector<std::string> errors;
      if (j.is_discarded()) errors.push_back(label + ": not valid JSON (" + parseError + ")");
      else entry.def = ParseAnimController(j, name, errors, label);
      for (auto& e : errors) entry.error += (entry.error.empty() ? "" : "; ") + e;
    }
    it = cache.emplace(name, std::move(entry)).first;
  }
  if (error) *error = it->second.error;
  return it->second.def;
}

// Null and an empty name both mean no controller and are not faults. When loading fails, the name
// stays set while `def` is null.
void ReadField(const Json& j, AnimControllerAsset& out, LoadContext& ctx) {
  out = {};
  if (j.is_null()) return;
  if (!j.is_string()) {
    ctx.Error("expected a controller name");
    return;
  }
  out.name = j.get<std::string>();
  if (out.name.empty()) return;
  std::string error;
  out.def = LoadAnimController(out.name, &error);
  if (!out.def) ctx.Error(error);
}

// Sees one state at a time, so it cannot compare states; repeated values and "next" targets are
// checked in ParseAnimController.
void ReadField(const Json& j, AnimState& out, LoadContext& ctx) { ReadState(j, out, ctx); }

}  // namespace engine
