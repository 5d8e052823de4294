/*
 * Turns scene and template JSON into dormant object trees in two passes. Builder first creates the
 * objects and reads their fields depth first; a reference met on the way is put in a pending list,
 * since its target may not exist yet. Finish then resolves that list and hands over roots and
 * errors together. Errors are collected rather than ending the build, so a faulty file still
 * yields what could be built and a caller must look at the errors as well as the roots. Parsed
 * templates are cached across builds, scenes are not.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/JsonLimit.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Registry.h"

namespace engine {
namespace {

// Where paths resolve: a scene's roots, or one template instance's root.
struct Scope {
  std::vector<GameObject*> roots;
  // Null in a scene's scope. It is set only after the template is fully built; if that failed it
  // stays null, and with roots empty too, the references inside find nothing.
  GameObject* templateRoot = nullptr;
};

// A reference waiting for ResolveAll. Either setObject or acceptComponent is filled, never both.
// The text in where is copied when the reference is read, because the builder has moved on by the
// time a failure is reported.
struct Pending {
  Scope* scope;
  std::string path;
  std::string typeName;
  std::function<void(GameObject*)> setObject;
  // Returns true when the field took the component; false makes ResolveAll offer another.
  std::function<bool(Component*)> acceptComponent;
  std::string where;
};

bool checkingBuilds = false;

// The values are shared pointers, so a build that is using a template keeps its JSON alive even if
// the cache is cleared meanwhile.
std::map<std::string, std::shared_ptr<const Json>>& TemplateCache() {
  static std::map<std::string, std::shared_ptr<const Json>> cache;
  return cache;
}

std::shared_ptr<const Json> ReadJsonFile(const std::string& relative, std::string& error) {
  auto path = Paths::FindAsset(relative);
  if (!path) {
    error = "file not found";
    return nullptr;
  }
  std::ifstream in(*path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string parseError;
  Json j = ParseJson(buffer.str(), &parseError);
  if (j.is_discarded()) {
    error = "not valid JSON (" + parseError + ")";
    return nullptr;
  }
  return std::make_shared<const Json>(std::move(j));
}

std::shared_ptr<const Json> LoadTemplateJson(const std::string& name, std::string& error) {
  auto& cache = TemplateCache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto j = ReadJsonFile("templates/" + name + ".json", error);
  // Only successes are stored, so a missing or broken template is tried again at the next request.
  if (j) cache[name] = j;
  return j;
}

// What one file (with the templates it pulls in) may build. Real scenes stay far
// below; the caps stop a file whose templates fan out from taking all memory.
constexpr int kMaxTemplateDepth = 16;
// The depth cap alone would not stop a fan-out: with ten templates in each template, the third
// level already brings the total to 1110 instances.
constexpr int kMaxInstancesPerFile = 1000;
constexpr int kMaxObjectsPerFile = 20000;

// A key that BuildObject or ReadObjectHeader reads must be listed here too, or it is also reported
// as unknown.
const char* const objectKeys[] = {"name", "tag", "active", "persistent", "position", "scale",
                                  "rotation", "components", "children", "template", "set"};

// One Builder serves one file and all templates nested in it, so the caps count across them. The
// members file, where and scope describe the spot being built, and errors and references pick them
// up from there; code that moves to another spot must set where before it reports or reads
// anything.
class Builder : public LoadContext {
 public:
  Builder(World& world, std::string file) : world(world), file(std::move(file)) {}

  void Error(const std::string& message) override { errors.push_back(file + ": " + where + ": " + message); }
  bool Checking() const override { return checkingBuilds; }

  // Records the scope that is current now. Inside a template that is the one instance, so the same
  // path in two instances leads to two different objects.
  void ResolveObject(const std::string& path, std::function<void(GameObject*)> set) override {
    pending.push_back({scope, path, "", std::move(set), {}, file + ": " + where});
  }

  void ResolveComponent(const std::string& path, const std::string& typeName,
                        std::function<bool(Component*)> accept) override {
    pending.push_back({scope, path, typeName, {}, std::move(accept), file + ": " + where});
  }

  void BuildRoots(const Json& objects) {
    scopes.emplace_back();
    scope = &scopes.back();
    if (!objects.is_array()) {
      where = "objects";
      Error("expected a list of objects");
      return;
    }
    for (const Json& o : objects)
      if (GameObject* root = BuildObject(o, nullptr, "")) {
        scope->roots.push_back(root);
        result.roots.push_back(root);
      }
  }

  GameObject* BuildTemplateRoot(const std::string& name, GameObject* parent) {
    // If A uses B and B uses A, the chain holds A and B when A comes up again, and the message
    // reads "template cycle: A -> B -> A".
    if (std::find(templateChain.begin(), templateChain.end(), name) != templateChain.end()) {
      std::string chain;
      for (auto& t : templateChain) chain += t + " -> ";
      Error("template cycle: " + chain + name);
      return nullptr;
    }
    // Tested before the name joins the chain, so sixteen templates may be open at once and a
    // seventeenth is refused.
    if (int(templateChain.size()) >= kMaxTemplateDepth) {
      Error("templates nest deeper than " + std::to_string(kMaxTemplateDepth));
      return nullptr;
    }
    if (++instances > kMaxInstancesPerFile) {
      // The flag keeps this message to one and makes every later BuildObject return at once.
      if (!overBudget) Error("more than " + std::to_string(kMaxInstancesPerFile) + " template instances in one file");
      overBudget = true;
      return nullptr;
    }
    std::string err;
    auto j = LoadTemplateJson(name, err);
    if (!j) {
      where = name;
      Error("template \"" + name + "\": " + err);
      return nullptr;
    }
    scopes.emplace_back();
    // Scope and file are switched to the instance and put back below. The member where is not, so
    // BuildObject sets it again after the template returns.
    Scope* saved = scope;
    std::string savedFile = file;
    scope = &scopes.back();
    file = "templates/" + name + ".json";
    templateChain.push_back(name);
    GameObject* root = BuildObject(*j, parent, parent ? PathOf(*parent) : "");
    templateChain.pop_back();
    scope->templateRoot = root;
    scope = saved;
    file = savedFile;
    return root;
  }

  // Builds one entry in a fixed order: object or template instance, header, components, children,
  // "set". Null means that no object came of it and that the reason is already among the errors.
  GameObject* BuildObject(const Json& j, GameObject* parent, const std::string& parentPath) {
    if (overBudget) return nullptr;
    if (!j.is_object()) {
      where = parentPath;
      Error("expected an object");
      return nullptr;
    }
    // On a const Json, operator[] requires the key to exist, so contains is asked first, here and
    // below.
    bool nameIsText = !j.contains("name") || j["name"].is_string();
    std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    where = path.empty() ? "(unnamed)" : path;
    if (!nameIsText) Error("\"name\" must be a text");
    for (auto& [key, value] : j.items()) {
      bool known = false;
      for (const char* k : objectKeys) known = known || key == k;
      if (!known) Error("unknown key \"" + key + "\"");
    }
    // The 20000th object passes and the 20001st stops the build. An entry that uses a template
    // counts at least twice, once here and once for the template's own root.
    if (++objects > kMaxObjectsPerFile) {
      Error("more than " + std::to_string(kMaxObjectsPerFile) + " objects in one file");
      overBudget = true;
      return nullptr;
    }

    GameObject* object = nullptr;
    if (j.contains("template")) {
      if (!j["template"].is_string()) {
        Error("\"template\" must be a template name");
        return nullptr;
      }
      // The instance stands in for this object, and the rest of the entry goes on top: header
      // values replace the template's, while components and children are added to those it has.
      object = BuildTemplateRoot(j["template"].get<std::string>(), parent);
      if (!object) return nullptr;
      if (!name.empty()) object->SetName(name);
      path = parentPath.empty() ? object->Name() : parentPath + "/" + object->Name();
      where = path;
    } else {
      // Reported but still built, so that faults further down come to light in the same run.
      if (name.empty()) Error("object without a \"name\"");
      object = world.CreateDormant(name, parent);
    }
    ReadObjectHeader(j, *object, parent == nullptr);
    if (j.contains("components")) ReadComponents(j["components"], *object, path);
    if (j.contains("children")) {
      if (!j["children"].is_array()) {
        where = path;
        Error("\"children\" must be a list");
      } else {
        for (const Json& c : j["children"]) BuildObject(c, object, path);
      }
    }
    // Last, so that overrides can also reach the components and children this entry has just
    // added.
    if (j.contains("set")) ApplyOverrides(j["set"], *object, path);
    return object;
  }

  void ReadObjectHeader(const Json& j, GameObject& o, bool isRoot) {
    // Applies a key only when it is present, which leaves the template's own value where the
    // instance says nothing.
    auto readVec = [&](const char* key, auto apply) {
      if (!j.contains(key)) return;
      Vec2 v;
      std::string savedWhere = where;
      where += std::string(": ") + key;
      ReadField(j[key], v, *this);
      where = savedWhere;
      apply(v);
    };
    readVec("position", [&](Vec2 v) { o.SetLocalPosition(v); });
    readVec("scale", [&](Vec2 v) { o.SetLocalScale(v); });
    if (j.contains("rotation")) {
      float r = 0;
      ReadField(j["rotation"], r, *this);
      o.SetLocalRotation(r);
    }
    if (j.contains("tag")) {
      std::string t;
      ReadField(j["tag"], t, *this);
      o.SetTag(t);
    }
    if (j.contains("active")) {
      bool a = true;
      ReadField(j["active"], a, *this);
      o.SetActive(a);
    }
    if (j.contains("persistent")) {
      bool p = false;
      ReadField(j["persistent"], p, *this);
      // A template's root counts as a root only when it was built without a parent; used as a
      // child, its "persistent" is an error.
      if (p && isRoot) world.DontDestroyOnLoad(&o);
      else if (p) Error("\"persistent\" is only read on root objects");
    }
  }

  void ReadComponents(const Json& list, GameObject& o, const std::string& path) {
    if (!list.is_array()) {
      where = path;
      Error("\"components\" must be a list");
      return;
    }
    for (const Json& c : list) {
      where = path;
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        Error("a component needs a \"type\"");
        continue;
      }
      std::string type = c["type"].get<std::string>();
      const TypeInfo* info = Registry::Find(type);
      if (!info) {
        Error("unknown component type \"" + type + "\"");
        continue;
      }
      Component* component = o.AddComponent(type);
      if (!component) continue;
      ReadFields(c, *component, path, {"type"});
    }
  }

  void ReadFields(const Json& c, Component& component, const std::string& path,
                  std::initializer_list<const char*> skip) {
    const TypeInfo& info = component.Type();
    for (auto& [key, value] : c.items()) {
      bool skipped = false;
      for (const char* s : skip) skipped = skipped || key == s;
      if (skipped) continue;
      where = path + ": " + info.name + "." + key;
      // "fields" holds fields whose names clash with the component's own keys.
      if (key == "fields" && value.is_object() && !info.FindField("fields")) {
        // The skip list is empty here, so a key "type" inside "fields" is read as an ordinary
        // field.
        ReadFields(value, component, path, {});
        continue;
      }
      if (key == "enabled") {
        bool e = true;
        ReadField(value, e, *this);
        component.SetEnabled(e);
        continue;
      }
      const FieldInfo* f = info.FindField(key);
      if (!f) {
        Error("unknown field \"" + key + "\" on " + info.name);
        continue;
      }
      f->read(component, value, *this);
    }
  }

  // Targets are looked up inside the instance, but by now the scope is that of the file holding
  // the "set", so references among the new values resolve there and not in the template.
  void ApplyOverrides(const Json& set, GameObject& root, const std::string& path) {
    where = path;
    if (!set.is_object()) {
      Error("\"set\" must map \"path:Type\" to fields");
      return;
    }
    for (auto& [target, fields] : set.items()) {
      // "Panel/Icon:UIImage" splits into the path "Panel/Icon" and the type "UIImage"; ":UIImage"
      // and ".:UIImage" both mean the instance's root.
      auto colon = target.rfind(':');
      where = path + ": set " + target;
      if (colon == std::string::npos || !fields.is_object()) {
        Error("\"set\" keys are \"path:Type\" and values field maps");
        continue;
      }
      std::string objPath = target.substr(0, colon), type = target.substr(colon + 1);
      GameObject* o = objPath.empty() || objPath == "." ? &root : root.FindChild(objPath);
      Component* c = o ? o->GetComponent(type) : nullptr;
      if (!c) {
        Error("names no " + type + " inside the instance");
        continue;
      }
      ReadFields(fields, *c, path + "/" + objPath, {});
    }
  }

  // In a template, paths start below its root. In a scene the first part names a root: "Hud/Score"
  // takes the first root called Hud and asks it for Score. When roots share a name the first one
  // decides, even if only a later one has the child.
  GameObject* Resolve(const Scope& s, const std::string& path) const {
    if (s.templateRoot) {
      if (path.empty() || path == ".") return s.templateRoot;
      return s.templateRoot->FindChild(path);
    }
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : s.roots)
      if (r->Name() == first) return slash == std::string::npos ? r : r->FindChild(path.substr(slash + 1));
    return nullptr;
  }

  void ResolveAll() {
    // Resolution may add nothing new, but index anyway: setters are plain.
    for (std::size_t i = 0; i < pending.size(); ++i) {
      // This refers into the vector, so a callback must not queue further references while p is in
      // use.
      Pending& p = pending[i];
      GameObject* o = Resolve(*p.scope, p.path);
      if (!o) {
        errors.push_back(p.where + ": reference \"" + p.path + "\" names nothing");
        continue;
      }
      if (p.setObject) {
        p.setObject(o);
        continue;
      }
      bool taken = false;
      // Components whose name matches are offered first. If none is taken, the second loop offers
      // them all, so a field can still accept a component registered under another name than
      // typeName.
      for (auto& c : o->Components())
        if (!taken && (p.typeName.empty() || c->Type().name == p.typeName)) taken = p.acceptComponent(c.get());
      for (auto& c : o->Components())
        if (!taken) taken = p.acceptComponent(c.get());
      if (!taken)
        errors.push_back(p.where + ": \"" + p.path + "\" has no component " +
                         (p.typeName.empty() ? std::string("of the wanted type") : p.typeName));
    }
  }

  World& world;
  std::string file;
  std::string where;
  // A deque because scope and each Pending point at its elements: adding at the end leaves those
  // pointers valid, where a vector could move the scopes.
  std::deque<Scope> scopes;
  Scope* scope = nullptr;
  std::vector<Pending> pending;
  std::vector<std::string> errors;
  BuildResult result;
  std::vector<std::string> templateChain;  // templates being built, outermost first
  int instances = 0, objects = 0;
  bool overBudget = false;  // a cap was hit: nothing more is built
};

// ResolveAll can still add errors, so it must run before they are moved out. The builder is spent
// afterwards.
BuildResult Finish(Builder& b) {
  b.ResolveAll();
  b.result.errors = std::move(b.errors);
  return std::move(b.result);
}

BuildResult BuildFromJson(World& world, const Json& j, const std::string& label) {
  Builder b(world, label);
  if (!j.is_object() || !j.contains("objects")) {
    b.where = "(file)";
    b.Error("a scene file is an object with \"objects\"");
    return Finish(b);
  }
  if (j.contains("sortingLayers")) {
    b.where = "sortingLayers";
    ReadField(j["sortingLayers"], b.result.sortingLayers, b);
  }
  for (auto& [key, value] : j.items())
    if (key != "objects" && key != "sortingLayers") {
      b.where = "(file)";
      b.Error("unknown key \"" + key + "\"");
    }
  b.BuildRoots(j["objects"]);
  return Finish(b);
}
}  // namespace

// The former value is kept so that guards can nest: when an inner one ends, the flag stays set for
// the outer.
CheckingBuilds::CheckingBuilds() : outer(checkingBuilds) { checkingBuilds = true; }
CheckingBuilds::~CheckingBuilds() { checkingBuilds = outer; }

// Puts each parent's name in front while climbing, which gives a path such as "Hud/Panel/Icon"
// from the topmost object down.
std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const GameObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

bool SceneExists(const std::string& sceneName) {
  // An empty name, or one containing "..", is answered with false before any file lookup.
  return !sceneName.empty() && sceneName.find("..") == std::string::npos &&
         Paths::FindAsset("scenes/" + sceneName + ".json").has_value();
}

bool TemplateExists(const std::string& templateName) {
  return !templateName.empty() && templateName.find("..") == std::string::npos &&
         Paths::FindAsset("templates/" + templateName + ".json").has_value();
}

void ClearTemplateCache() { TemplateCache().clear(); }

BuildResult BuildScene(World& world, const std::string& sceneName) {
  std::string label = "scenes/" + sceneName + ".json";
  if (sceneName.find("..") != std::string::npos) return {{}, {}, {label + ": not a scene name"}};
  std::string err;
  auto j = ReadJsonFile(label, err);
  if (!j) return {{}, {}, {label + ": " + err}};
  return BuildFromJson(world, *j, label);
}

// The label is used in messages only; templates named in the text are still loaded from the asset
// files.
BuildResult BuildSceneFromText(World& world, const std::string& text, const std::string& fileLabel) {
  std::string parseError;
  Json j = ParseJson(text, &parseError);
  if (j.is_discarded()) return {{}, {}, {fileLabel + ": not valid JSON (" + parseError + ")"}};
  return BuildFromJson(world, j, fileLabel);
}

BuildResult BuildTemplate(World& world, const std::string& templateName, GameObject* parent) {
  Builder b(world, "templates/" + templateName + ".json");
  if (templateName.find("..") != std::string::npos) {
    b.where = templateName;
    b.Error("not a template name");
    return Finish(b);
  }
  // Goes through BuildTemplateRoot rather than BuildObject, so that the template gets its own
  // scope and a place on the chain, and one that uses itself is caught as a cycle.
  if (GameObject* root = b.BuildTemplateRoot(templateName, parent)) b.result.roots.push_back(root);
  return Finish(b);
}

}  // namespace engine
