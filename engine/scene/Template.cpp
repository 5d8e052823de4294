/*
 * Turns template names into live objects and notes the names that fields mention. Instantiate
 * builds a dormant tree in the current world, discards it with logged errors on a fault, and
 * otherwise awakens and returns its root. Separately, ReadField adds each existing name it reads
 * to a process-wide list, which TakeTemplatesRead hands over and empties.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {
std::vector<std::string>& TemplatesRead() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

std::vector<std::string> TakeTemplatesRead() { return std::exchange(TemplatesRead(), {}); }

void ReadField(const Json& j, TemplateRef& out, LoadContext& ctx) {
  if (j.is_null()) {
    out.name.clear();
    return;
  }
  if (!j.is_string()) {
    ctx.Error("expected a template name");
    return;
  }
  out.name = j.get<std::string>();
  // A name without a file stays in out but is reported and not listed; an empty name is valid and
  // means no template. Repeated names are listed again.
  if (!out.name.empty() && !TemplateExists(out.name)) ctx.Error("no template \"" + out.name + "\"");
  else if (!out.name.empty()) TemplatesRead().push_back(out.name);
}

GameObject* Instantiate(const std::string& templateName, GameObject* parent) {
  World* world = World::Current();
  if (!world || templateName.empty()) return nullptr;
  BuildResult r = BuildTemplate(*world, templateName, parent);
  if (!r.Ok()) {
    for (auto& e : r.errors) Log::Error(e);
    for (auto* root : r.roots) world->DiscardDormant(root);
    return nullptr;
  }
  GameObject* root = r.roots.front();
  world->Awaken(root);
  return root;
}

GameObject* Instantiate(const TemplateRef& ref, GameObject* parent) { return Instantiate(ref.name, parent); }

GameObject* Instantiate(const TemplateRef& ref, Vec2 worldPosition, GameObject* parent) {
  World* world = World::Current();
  if (!world) return nullptr;
  BuildResult r = BuildTemplate(*world, ref.name, parent);
  if (!r.Ok()) {
    for (auto& e : r.errors) Log::Error(e);
    for (auto* root : r.roots) world->DiscardDormant(root);
    return nullptr;
  }
  GameObject* root = r.roots.front();
  // Placed while still dormant, so code that runs on waking already sees the final position.
  root->SetPosition(worldPosition);
  world->Awaken(root);
  return root;
}

}  // namespace engine
