/*
 * Keeps the table of component types and does the conversions behind it: arguments for calls by
 * name, and JSON values for fields. Registration fills the TypeInfo that Slot hands out; later,
 * Find looks types up by name or C++ type, and CallMethod goes from a component's type to the
 * method, converts the argument and invokes it. A reader given JSON of the wrong kind reports it
 * through the LoadContext and leaves its target as it was, so a default set in code survives.
 * References are not looked up here but passed to the context with a setter.
 */
#include "engine/core/Registry.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// byType owns the infos and byName only points at them; holding them by unique_ptr keeps those
// addresses fixed. std::less<> lets byName be searched with a string_view without building a
// string.
struct Store {
  std::map<std::type_index, std::unique_ptr<TypeInfo>> byType;
  std::map<std::string, TypeInfo*, std::less<>> byName;
};
Store& TheStore() {
  // Built on first use, so a registration that runs during static initialisation still finds a
  // constructed store.
  static Store store;
  return store;
}

// Floats beyond int's range saturate and NaN reads 0: the plain cast is undefined.
int SaturatingInt(float f) {
  if (std::isnan(f)) return 0;
  // 2^31 is exact as a float but int's maximum, 2147483647, is not, hence the test with >= against
  // 2^31. The lower limit -2^31 is itself a valid int, so only values below it saturate.
  if (f >= 2147483648.f) return std::numeric_limits<int>::max();
  if (f < -2147483648.f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

const char* JsonKind(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "bool";
  // Integers must be tested before is_number(), which is true for them as well.
  if (j.is_number_integer() || j.is_number_unsigned()) return "int";
  if (j.is_number()) return "float";
  if (j.is_string()) return "text";
  if (j.is_array()) return "list";
  return "object";
}

void WrongKind(LoadContext& ctx, const char* expected, const Json& j) {
  ctx.Error(std::string("expected ") + expected + ", got " + JsonKind(j));
}

bool ParseHex(const std::string& s, Color& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  unsigned v[4] = {0, 0, 0, 255};
  // Seven characters give three pairs and leave alpha at 255; nine give four. "#FF8000" reads as
  // 255, 128, 0, so about (1, 0.502, 0, 1). The result is stored only after each pair has parsed.
  for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i)
    if (std::sscanf(s.c_str() + 1 + i * 2, "%2x", &v[i]) != 1) return false;
  out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
  return true;
}

// "Path/To:Type" -> path and type; a bare "Path" has no type.
std::pair<std::string, std::string> SplitComponentPath(const std::string& s) {
  // The last colon splits, so earlier ones stay part of the path.
  auto colon = s.rfind(':');
  if (colon == std::string::npos) return {s, ""};
  return {s.substr(0, colon), s.substr(colon + 1)};
}
}  // namespace

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Bool: return "bool";
    case ArgKind::Text: return "text";
    case ArgKind::Object: return "object";
    case ArgKind::Component: return "component";
  }
  return "?";
}

// Searches from the front, so the earliest of several fields with one name is found. The pointer
// leads into the vector and holds only until another field is added.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  // Later registrations (a derived type's) win over inherited ones.
  for (auto it = methods.rbegin(); it != methods.rend(); ++it)
    if (it->name == method) return &*it;
  return nullptr;
}

// A known type gets its existing entry back, whatever name is passed. A new entry has an empty
// create function, which is how Register knows that it still has to fill it in.
TypeInfo& Registry::Slot(const std::type_index& type, const std::string& name) {
  Store& s = TheStore();
  auto it = s.byType.find(type);
  if (it != s.byType.end()) return *it->second;
  if (s.byName.count(name))
    Log::Error("registry: two component types share the name \"" + name + "\"; scenes get the later one");
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  // Taken before the insertion, so the first type gets 0 and the numbers have no gaps.
  info->index = s.byType.size();
  TypeInfo* raw = info.get();
  s.byType.emplace(type, std::move(info));
  // On a shared name this overwrites the pointer: the earlier type can still be found by its C++
  // type, but no longer by name or through All().
  s.byName[name] = raw;
  return *raw;
}

const TypeInfo* Registry::Find(std::string_view name) {
  auto& m = TheStore().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(const std::type_index& type) {
  auto& m = TheStore().byType;
  auto it = m.find(type);
  return it == m.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> Registry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : TheStore().byName) out.push_back(info);
  return out;
}

std::string ComponentTypeName(const std::type_index& type) {
  const TypeInfo* info = Registry::Find(type);
  return info ? info->name : std::string();
}

void detail::ReportMissingRegistration(const char* cppName) {
  Log::Error(std::string("registry: base type is not registered yet: ") + cppName);
}

void detail::ReportNotAReference(const std::string& typeName, const std::string& fieldName) {
  Log::Error("registry: " + typeName + "." + fieldName + " is marked required but holds no reference");
}

// ---------------------------------------------------------------- arguments

bool ConvertArg(const Arg& arg, ArgKind kind, Arg& out) {
  // An empty argument converts to each kind as its zero value: 0, false, empty text or null. Text
  // is not parsed into numbers, and pairs without a line here are refused.
  switch (kind) {
    case ArgKind::None: out = std::monostate{}; return true;
    case ArgKind::Int:
      if (auto* i = std::get_if<int>(&arg)) { out = *i; return true; }
      // The fraction is cut off towards zero: 2.9 becomes 2 and -2.9 becomes -2.
      if (auto* f = std::get_if<float>(&arg)) { out = SaturatingInt(*f); return true; }
      if (auto* b = std::get_if<bool>(&arg)) { out = *b ? 1 : 0; return true; }
      if (std::holds_alternative<std::monostate>(arg)) { out = 0; return true; }
      return false;
    case ArgKind::Float:
      if (auto* f = std::get_if<float>(&arg)) { out = *f; return true; }
      if (auto* i = std::get_if<int>(&arg)) { out = static_cast<float>(*i); return true; }
      if (std::holds_alternative<std::monostate>(arg)) { out = 0.f; return true; }
      return false;
    case ArgKind::Bool:
      if (auto* b = std::get_if<bool>(&arg)) { out = *b; return true; }
      if (auto* i = std::get_if<int>(&arg)) { out = *i != 0; return true; }
      if (std::holds_alternative<std::monostate>(arg)) { out = false; return true; }
      return false;
    case ArgKind::Text:
      if (auto* s = std::get_if<std::string>(&arg)) { out = *s; return true; }
      if (std::holds_alternative<std::monostate>(arg)) { out = std::string(); return true; }
      return false;
    case ArgKind::Object:
      if (auto* o = std::get_if<GameObject*>(&arg)) { out = *o; return true; }
      // A component stands for the object it sits on; a null component becomes a null object.
      if (auto* c = std::get_if<Component*>(&arg)) { out = *c ? &(*c)->Object() : nullptr; return true; }
      if (std::holds_alternative<std::monostate>(arg)) { out = static_cast<GameObject*>(nullptr); return true; }
      return false;
    case ArgKind::Component:
      // The concrete type is not checked here. FromArg casts it later, so a method that takes a
      // different component type receives null.
      if (auto* c = std::get_if<Component*>(&arg)) { out = *c; return true; }
      if (std::holds_alternative<std::monostate>(arg)) { out = static_cast<Component*>(nullptr); return true; }
      return false;
  }
  return false;
}

bool CallMethod(Component& component, std::string_view method, const Arg& arg) {
  const MethodInfo* m = component.Type().FindMethod(method);
  // An unknown method is not logged, only returned as false; an argument that does not convert is
  // logged too.
  if (!m) return false;
  // The registered callable reads its argument with std::get, which throws unless the variant
  // holds exactly the expected alternative, so it must be given the converted copy.
  Arg converted;
  if (!ConvertArg(arg, m->kind, converted)) {
    Log::Error("call by name: " + component.Type().name + "." + std::string(method) + " takes " +
               ArgKindName(m->kind));
    return false;
  }
  m->call(component, converted);
  return true;
}

// ---------------------------------------------------------------- field readers

bool JsonToInt(const Json& j, int& out) {
  constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // Unsigned comes first because is_number_integer() is true for it too: read as int64,
  // 18446744073709551615 would turn into -1 and pass the range check.
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(hi)) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_integer()) {
    auto v = j.get<std::int64_t>();
    if (v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_float()) {
    double v = j.get<double>();
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // 3.0 reads as 3, while 3.5 is refused.
    if (!(v >= lo && v <= hi) || v != std::trunc(v)) return false;
    out = static_cast<int>(v);
    return true;
  }
  return false;
}

bool JsonToFloat(const Json& j, float& out) {
  if (!j.is_number()) return false;
  double v = j.get<double>();
  // The negation refuses NaN along with infinity and values too large for a float.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(v);
  return true;
}

void ReadField(const Json& j, bool& out, LoadContext& ctx) {
  if (j.is_boolean()) out = j.get<bool>();
  else if (j.is_number_integer()) out = j.get<std::int64_t>() != 0;
  else WrongKind(ctx, "bool", j);
}

void ReadField(const Json& j, int& out, LoadContext& ctx) {
  if (!JsonToInt(j, out)) WrongKind(ctx, j.is_number() ? "int within its range" : "int", j);
}

void ReadField(const Json& j, float& out, LoadContext& ctx) {
  if (!JsonToFloat(j, out)) WrongKind(ctx, j.is_number() ? "float within its range" : "float", j);
}

void ReadField(const Json& j, std::string& out, LoadContext& ctx) {
  if (j.is_string()) out = j.get<std::string>();
  else if (j.is_null()) out.clear();
  else WrongKind(ctx, "text", j);
}

void ReadField(const Json& j, Vec2& out, LoadContext& ctx) {
  Vec2 v;
  // A third entry is accepted and ignored. Reading into a local vector keeps the target whole when
  // only x is a number.
  if (j.is_array() && (j.size() == 2 || j.size() == 3) && JsonToFloat(j[0], v.x) && JsonToFloat(j[1], v.y))
    out = v;
  else WrongKind(ctx, "vector [x, y]", j);
}

void ReadField(const Json& j, Color& out, LoadContext& ctx) {
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Alpha starts at 1 for lists of three. The entries gather here first, so a bad one leaves the
    // target unchanged.
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < j.size(); ++i)
      if (!JsonToFloat(j[i], c[i])) return WrongKind(ctx, "colour [r, g, b, a]", j);
    out = {c[0], c[1], c[2], c[3]};
  } else if (j.is_string() && ParseHex(j.get<std::string>(), out)) {
  } else {
    WrongKind(ctx, "colour [r, g, b, a] or \"#RRGGBB\"", j);
  }
}

// Names must match exactly, case included. A whole number is taken as the value itself, without a
// look at the names.
void ReadEnum(const Json& j, const std::vector<std::pair<std::string, int>>& names, int& out, LoadContext& ctx) {
  if (j.is_string()) {
    for (auto& [n, v] : names)
      if (n == j.get<std::string>()) {
        out = v;
        return;
      }
    std::string known;
    for (auto& [n, v] : names) known += (known.empty() ? "" : ", ") + n;
    ctx.Error("unknown value \"" + j.get<std::string>() + "\" (known: " + known + ")");
  } else if (j.is_number_integer() && JsonToInt(j, out)) {
  } else {
    WrongKind(ctx, "enumeration name", j);
  }
}

void ReadArray(const Json& j, LoadContext& ctx, const std::function<void(std::size_t)>& resize,
               const std::function<void(const Json&, std::size_t)>& element) {
  if (!j.is_array()) return WrongKind(ctx, "list", j);
  // The list must have its full size before the first element is read: reference readers keep
  // pointers to their slots until the context resolves them, and a later resize could move those
  // slots. An empty list still calls resize(0), which clears the old content.
  resize(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) element(j[i], i);
}

void ReadObjectRefInto(const Json& j, LoadContext& ctx, std::function<void(GameObject*)> set) {
  // Null and empty text mean no reference and are set at once; a path waits for the context to
  // call the setter.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return set(nullptr);
  if (!j.is_string()) return WrongKind(ctx, "object path", j);
  ctx.ResolveObject(j.get<std::string>(), std::move(set));
}

void ReadComponentRefInto(const Json& j, const std::string& typeName, LoadContext& ctx,
                          std::function<bool(Component*)> set) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    set(nullptr);
    return;
  }
  if (!j.is_string()) return WrongKind(ctx, "component path", j);
  auto [path, type] = SplitComponentPath(j.get<std::string>());
  // A type written in the file wins over the field's own: "Door/Knob:Handle" looks for Handle on
  // Door/Knob, while "Door/Knob" uses typeName. If that is empty too, the setter's answer alone
  // picks the component.
  ctx.ResolveComponent(path, type.empty() ? typeName : type, std::move(set));
}

}  // namespace engine
