/*
 * Builds scenes and templates, walks the resulting objects and gathers every fault as a line of
 * text. Each check makes a world of its own and hands the build's result to CheckBuilt, which adds
 * CheckObject's findings to the build's errors and discards the objects. Other modules add their
 * checks to two shared lists, which must be filled before a check runs, since later additions are
 * not applied to earlier results. CheckAllAssets runs it all and turns the fault count into an
 * exit code.
 */
#include "engine/scene/Checker.h"

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {
// A static inside a function is made on first use, so a module may add its check at any point of
// start-up.
std::vector<ObjectCheck>& Checks() {
  static std::vector<ObjectCheck> checks;
  return checks;
}

// An empty type name accepts the method on any component; otherwise only components of exactly
// that type count.
bool HasMethod(const GameObject& o, const std::string& method, const std::string& typeName = "") {
  for (auto& c : o.Components())
    if ((typeName.empty() || c->Type().name == typeName) && c->Type().FindMethod(method)) return true;
  return false;
}

// `requiredSet`: a scene must set every required reference; a template may
// leave one for the scene that places it to set.
void CheckObject(const GameObject& o, const std::string& label, bool requiredSet, std::vector<std::string>& faults) {
  std::string path = label + ": " + PathOf(o);
  for (auto& c : o.Components()) {
    const TypeInfo& type = c->Type();
    for (const FieldInfo& f : type.fields) {
      std::string where = path + ": " + type.name + "." + f.name;
      if (requiredSet && f.required && !f.isSet(*c)) faults.push_back(where + ": required, not set");
      if (f.namesMethod) {
        // Method names are looked up on the object itself unless the field points to a receiver
        // field. If that receiver is unset the names are skipped here; a required one is reported
        // through its own field.
        const GameObject* receiver = &o;
        if (!f.receiverField.empty()) {
          const FieldInfo* rf = type.FindField(f.receiverField);
          receiver = rf && rf->asObject ? rf->asObject(*c) : nullptr;
        }
        if (receiver)
          for (const std::string& m : f.methodNames(*c))
            if (!HasMethod(*receiver, m))
              faults.push_back(where + ": no component of \"" + PathOf(*receiver) + "\" has a method \"" + m + "\"");
      }
      if (f.asEvents)
        for (const EventCall& call : f.asEvents(*c)->calls) {
          const GameObject* target = call.target.Get();
          if (!target) continue;  // unresolved targets were reported by the loader
          // A missing component is reported alone, without a second fault for the method it would
          // have had.
          if (!call.typeName.empty() && !target->GetComponent(call.typeName))
            faults.push_back(where + ": \"" + PathOf(*target) + "\" has no " + call.typeName);
          else if (!HasMethod(*target, call.method, call.typeName))
            faults.push_back(where + ": no method \"" + call.method + "\" on \"" + PathOf(*target) + "\"" +
                             (call.typeName.empty() ? "" : " (" + call.typeName + ")"));
        }
    }
  }
  // Added checks write their faults without the file label, so they are gathered apart and given
  // it here.
  std::vector<std::string> extra;
  for (auto& check : Checks()) check(o, extra);
  for (auto& f : extra) faults.push_back(label + ": " + f);
  for (auto* child : o.Children()) CheckObject(*child, label, requiredSet, faults);
}

// A build with errors is still walked, so one run shows both kinds of fault. Roots are discarded
// only after all are checked, because an event in one may target an object in another.
std::vector<std::string> CheckBuilt(World& world, BuildResult r, const std::string& label, bool requiredSet) {
  std::vector<std::string> faults = std::move(r.errors);
  for (auto* root : r.roots) CheckObject(*root, label, requiredSet, faults);
  for (auto* root : r.roots) world.DiscardDormant(root);
  return faults;
}

std::vector<AssetCheck>& AssetChecks() {
  static std::vector<AssetCheck> checks;
  return checks;
}
}  // namespace

void AddObjectCheck(ObjectCheck check) { Checks().push_back(std::move(check)); }
void AddAssetCheck(AssetCheck check) { AssetChecks().push_back(std::move(check)); }

// The checking mark is set before the build and lasts until the return. The fresh world keeps one
// scene's objects out of the next check.
std::vector<std::string> CheckScene(const std::string& sceneName) {
  CheckingBuilds checking;
  World world;
  return CheckBuilt(world, BuildScene(world, sceneName), "scenes/" + sceneName + ".json", true);
}

// Built with no parent, and with unset required references allowed.
std::vector<std::string> CheckTemplate(const std::string& templateName) {
  CheckingBuilds checking;
  World world;
  return CheckBuilt(world, BuildTemplate(world, templateName, nullptr), "templates/" + templateName + ".json", false);
}

std::vector<std::string> CheckSceneText(const std::string& text, const std::string& label) {
  CheckingBuilds checking;
  World world;
  return CheckBuilt(world, BuildSceneFromText(world, text, label), label, true);
}

// Cached templates are dropped first so that the files are judged as they are now. Faults never
// stop the run: each is logged and counted, and a single one makes the exit code 1.
int CheckAllAssets() {
  ClearTemplateCache();
  auto scenes = Paths::ListAssets("scenes", ".json");
  auto templates = Paths::ListAssets("templates", ".json");
  std::size_t faults = 0;
  for (auto& s : scenes)
    for (auto& f : CheckScene(s)) {
      Log::Error(f);
      ++faults;
    }
  for (auto& t : templates)
    for (auto& f : CheckTemplate(t)) {
      Log::Error(f);
      ++faults;
    }
  for (auto& check : AssetChecks())
    for (auto& f : check()) {
      Log::Error(f);
      ++faults;
    }
  Log::Info("check: " + std::to_string(scenes.size()) + " scenes, " + std::to_string(templates.size()) +
            " templates, " + std::to_string(faults) + " faults");
  return faults == 0 ? 0 : 1;
}

}  // namespace engine
