#pragma once
// The registry of component types.
// How to make one, its fields (read from scene files, copied by Instantiate,
// remapped inside copies) and its methods callable by name. Registration is
// plain code, no macros:
//
//   void DrapItem::Reflect(engine::TypeBuilder<DrapItem>& t) {
//     t.Field("Target", &DrapItem::Target);
//     t.Method("StopMove", &DrapItem::StopMove);
//   }
//   engine::Registry::Register<DrapItem>("DrapItem");
//
// A field's kind is any type with a ReadField overload (found by argument-
// dependent lookup): bool, int, float, std::string, Vec2, Color, enums
// registered with RegisterEnum, Ref<T>, EventList, std::vector of those, and
// whatever the modules add (sprites, clips, templates).
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

using Json = nlohmann::json;
struct EventList;

// What a field reader may ask of the file being loaded. References are
// resolved after the whole file is built, so readers hand over a setter.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual void Error(const std::string& message) = 0;
  virtual void ResolveObject(const std::string& path, std::function<void(GameObject*)> set) = 0;
  // `accept` is offered the object's components in order (only those named
  // typeName, when it is not empty) and returns true for the one it takes.
  virtual void ResolveComponent(const std::string& path, const std::string& typeName,
                                std::function<bool(Component*)> accept) = 0;
  // True while the scene checker builds: readers then also prove that the
  // assets a field names exist (at run time a missing image is a fallback).
  virtual bool Checking() const { return false; }
};

// Maps ids inside a copied tree to the copy's ids; ids outside map to themselves.
using IdRemap = std::function<ObjectId(ObjectId)>;

struct MethodInfo {
  std::string name;
  ArgKind kind = ArgKind::None;
  std::function<void(Component&, const Arg&)> call;
};

struct FieldInfo {
  std::string name;
  std::string kindName;
  std::function<void(Component&, const Json&, LoadContext&)> read;
  std::function<void(const Component&, Component&)> copy;
  std::function<void(Component&, const IdRemap&)> remap;
  // Set for fields that name a method to be called by name: the field holding
  // the receiving object ("" = the component's own object). The checker proves
  // the names.
  bool namesMethod = false;
  std::string receiverField;
  std::function<std::vector<std::string>(const Component&)> methodNames;
  std::function<GameObject*(const Component&)> asObject;  // set on object-reference fields
  // Set on reference fields (and lists of them): whether the field names
  // something (a list: every entry does).
  std::function<bool(const Component&)> isSet;
  // A reference the component's step cannot do without: the checker faults a
  // scene that leaves it unset, instead of a step that stalls in silence.
  bool required = false;
  std::function<const struct EventList*(const Component&)> asEvents;  // set on event-list fields
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // False when the type keeps Component's empty FixedUpdate: the fixed step
  // then skips it without a call.
  bool hasFixedUpdate = true;
  // True when the type declares a press handler (OnMouseDown or
  // OnMouseUpAsButton): a collider on its object is a place a finger presses.
  bool handlesPress = false;
  std::size_t index = 0;  // dense, in registration order, for per-type tables

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
};

// Converts arg to `kind` where that is meaningful (int <-> float, text -> number,
// object -> component...). False when it cannot.
bool ConvertArg(const Arg& arg, ArgKind kind, Arg& out);

// Calls `method` on `component` if its type registered it. False (and nothing
// happens) when it did not, or when the argument does not convert.
bool CallMethod(Component& component, std::string_view method, const Arg& arg = {});

namespace detail {
template <class T> struct ArgKindOf;
template <> struct ArgKindOf<int> { static constexpr ArgKind value = ArgKind::Int; };
template <> struct ArgKindOf<float> { static constexpr ArgKind value = ArgKind::Float; };
template <> struct ArgKindOf<bool> { static constexpr ArgKind value = ArgKind::Bool; };
template <> struct ArgKindOf<std::string> { static constexpr ArgKind value = ArgKind::Text; };
template <> struct ArgKindOf<GameObject*> { static constexpr ArgKind value = ArgKind::Object; };
template <class T>
  requires std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>
struct ArgKindOf<T> { static constexpr ArgKind value = ArgKind::Component; };

template <class T> T FromArg(const Arg& a) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_pointer_v<U> && !std::is_same_v<U, GameObject*>)
    return dynamic_cast<U>(std::get<Component*>(a));
  else return std::get<U>(a);
}

void ReportMissingRegistration(const char* cppName);
// Required() on a field that holds no reference: a registration mistake.
void ReportNotAReference(const std::string& typeName, const std::string& fieldName);
}  // namespace detail

// Numbers from files, refused (false) when the target type cannot hold them
// exactly enough: casting an out-of-range number is undefined behaviour.
// An int takes whole numbers within its range; a float any finite number
// within its range.
bool JsonToInt(const Json& j, int& out);
bool JsonToFloat(const Json& j, float& out);

// ---- field readers (defined in Registry.cpp; modules add their own overloads) ----
void ReadField(const Json& j, bool& out, LoadContext& ctx);
void ReadField(const Json& j, int& out, LoadContext& ctx);
void ReadField(const Json& j, float& out, LoadContext& ctx);
void ReadField(const Json& j, std::string& out, LoadContext& ctx);
void ReadField(const Json& j, Vec2& out, LoadContext& ctx);
void ReadField(const Json& j, Color& out, LoadContext& ctx);
void ReadEnum(const Json& j, const std::vector<std::pair<std::string, int>>& names, int& out, LoadContext& ctx);
// Calls `element(j[i], i)` for each element after `resize(n)`; reports a non-array.
void ReadArray(const Json& j, LoadContext& ctx, const std::function<void(std::size_t)>& resize,
               const std::function<void(const Json&, std::size_t)>& element);

std::string ComponentTypeName(const std::type_index& type);  // "" when unregistered
void ReadObjectRefInto(const Json& j, LoadContext& ctx, std::function<void(GameObject*)> set);
void ReadComponentRefInto(const Json& j, const std::string& typeName, LoadContext& ctx,
                          std::function<bool(Component*)> accept);

// Enumerations name their values in files; register the names once.
template <class E>
struct EnumNames {
  static inline std::vector<std::pair<std::string, int>> names;
};
template <class E>
void RegisterEnum(std::vector<std::pair<std::string, E>> values) {
  EnumNames<E>::names.clear();
  for (auto& [n, v] : values) EnumNames<E>::names.push_back({n, static_cast<int>(v)});
}
template <class E>
  requires std::is_enum_v<E>
void ReadField(const Json& j, E& out, LoadContext& ctx) {
  int v = static_cast<int>(out);
  ReadEnum(j, EnumNames<E>::names, v, ctx);
  out = static_cast<E>(v);
}

template <class T>
void ReadField(const Json& j, std::vector<T>& out, LoadContext& ctx) {
  ReadArray(
      j, ctx, [&](std::size_t n) { out.assign(n, T{}); },
      [&](const Json& e, std::size_t i) {
        if constexpr (std::is_same_v<T, bool>) {
          bool b = false;
          ReadField(e, b, ctx);
          out[i] = b;
        } else {
          ReadField(e, out[i], ctx);
        }
      });
}

// ---- remapping inside copies: a no-op except for references ----
template <class T> void RemapField(T&, const IdRemap&) {}
template <class T> void RemapField(Ref<T>& r, const IdRemap& remap) { r.SetId(remap(r.Id())); }
template <class T> void RemapField(std::vector<T>& v, const IdRemap& remap) {
  if constexpr (!std::is_same_v<T, bool>)
    for (auto& e : v) RemapField(e, remap);
}

template <class T> constexpr const char* FieldKindName() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  else if constexpr (std::is_same_v<T, int>) return "int";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, std::string>) return "text";
  else if constexpr (std::is_same_v<T, Vec2>) return "vector";
  else if constexpr (std::is_same_v<T, Color>) return "colour";
  else if constexpr (std::is_enum_v<T>) return "enumeration";
  else return "value";
}

template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info(info) {}

  template <class T>
  TypeBuilder& Field(std::string name, T C::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.kindName = FieldKindName<T>();
    f.read = [member](Component& c, const Json& j, LoadContext& ctx) {
      T& slot = static_cast<C&>(c).*member;
      if constexpr (IsRef<T>::value) {
        ReadRef(j, slot, ctx);
      } else if constexpr (IsRefVector<T>::value) {
        ReadArray(
            j, ctx, [&slot](std::size_t n) { slot.assign(n, {}); },
            [&slot, &ctx](const Json& e, std::size_t i) { ReadRef(e, slot[i], ctx); });
      } else {
        ReadField(j, slot, ctx);
      }
    };
    f.copy = [member](const Component& from, Component& to) {
      static_cast<C&>(to).*member = static_cast<const C&>(from).*member;
    };
    f.remap = [member](Component& c, const IdRemap& remap) { RemapField(static_cast<C&>(c).*member, remap); };
    if constexpr (std::is_same_v<T, EventList>)
      f.asEvents = [member](const Component& c) -> const EventList* { return &(static_cast<const C&>(c).*member); };
    if constexpr (std::is_same_v<T, ObjectRef>)
      f.asObject = [member](const Component& c) -> GameObject* { return (static_cast<const C&>(c).*member).Get(); };
    if constexpr (IsRef<T>::value)
      f.isSet = [member](const Component& c) { return (static_cast<const C&>(c).*member).Get() != nullptr; };
    if constexpr (IsRefVector<T>::value)
      f.isSet = [member](const Component& c) {
        const T& v = static_cast<const C&>(c).*member;
        for (const auto& r : v)
          if (!r.Get()) return false;
        return !v.empty();
      };
    info.fields.push_back(std::move(f));
    return *this;
  }

  // Marks the field just declared (a reference, or a list of them) as one the
  // component cannot work without: `t.Field("Door", &DonHocsinh::Door).Required();`
  TypeBuilder& Required() {
    FieldInfo& f = info.fields.back();
    if (!f.isSet) detail::ReportNotAReference(info.name, f.name);
    f.required = true;
    return *this;
  }

  // A text field (or list of texts) naming methods called by name on the object
  // held in `receiverField` ("" = this component's own object).
  template <class T>
  TypeBuilder& MethodNameField(std::string name, T C::*member, std::string receiverField = "") {
    Field(std::move(name), member);
    FieldInfo& f = info.fields.back();
    f.namesMethod = true;
    f.receiverField = std::move(receiverField);
    f.methodNames = [member](const Component& c) -> std::vector<std::string> {
      const T& v = static_cast<const C&>(c).*member;
      if constexpr (std::is_same_v<T, std::string>) return v.empty() ? std::vector<std::string>{} : std::vector{v};
      else return v;
    };
    return *this;
  }

  TypeBuilder& Method(std::string name, void (C::*method)()) {
    info.methods.push_back({std::move(name), ArgKind::None, [method](Component& c, const Arg&) {
                              (static_cast<C&>(c).*method)();
                            }});
    return *this;
  }

  template <class A>
  TypeBuilder& Method(std::string name, void (C::*method)(A)) {
    using U = std::remove_cvref_t<A>;
    info.methods.push_back({std::move(name), detail::ArgKindOf<U>::value, [method](Component& c, const Arg& a) {
                              (static_cast<C&>(c).*method)(detail::FromArg<U>(a));
                            }});
    return *this;
  }

  // Coroutine-style methods (returning a routine or anything else) are started and
  // their result dropped; use a wrapper with no result where that matters.
  template <class R>
    requires(!std::is_void_v<R>)
  TypeBuilder& Method(std::string name, R (C::*method)()) {
    info.methods.push_back({std::move(name), ArgKind::None, [method](Component& c, const Arg&) {
                              (void)(static_cast<C&>(c).*method)();
                            }});
    return *this;
  }

  // Inherit a base component's fields and methods (register the base first).
  template <class B>
  TypeBuilder& Base();

 private:
  template <class T> struct IsRef : std::false_type {};
  template <class T> struct IsRef<Ref<T>> : std::true_type {};
  template <class T> struct IsRefVector : std::false_type {};
  template <class T> struct IsRefVector<std::vector<Ref<T>>> : std::true_type {};

  template <class T>
  static void ReadRef(const Json& j, Ref<T>& slot, LoadContext& ctx) {
    Ref<T>* target = &slot;
    if constexpr (std::is_same_v<T, GameObject>) {
      ReadObjectRefInto(j, ctx, [target](GameObject* o) { *target = o; });
    } else {
      ReadComponentRefInto(j, ComponentTypeName(typeid(T)), ctx, [target](Component* c) {
        T* t = dynamic_cast<T*>(c);
        if (c && !t) return false;
        *target = t;
        return true;
      });
    }
  }

  TypeInfo& info;
};


class Registry {
 public:
  // Registers C under `name` (idempotent) and runs C::Reflect if it has one.
  template <class C>
  static TypeInfo& Register(std::string name) {
    TypeInfo& info = Slot(typeid(C), name);
    if (!info.create) {
      info.create = [] { return std::unique_ptr<Component>(new C()); };
      // &C::FixedUpdate names Component's own unless C or a base between declares one.
      info.hasFixedUpdate = !std::is_same_v<decltype(&C::FixedUpdate), void (Component::*)()>;
      info.handlesPress = !std::is_same_v<decltype(&C::OnMouseDown), void (Component::*)()> ||
                          !std::is_same_v<decltype(&C::OnMouseUpAsButton), void (Component::*)()>;
      if constexpr (requires(TypeBuilder<C>& b) { C::Reflect(b); }) {
        TypeBuilder<C> builder(info);
        C::Reflect(builder);
      }
    }
    return info;
  }

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_index& type);
  template <class C> static const TypeInfo* Of() { return Find(typeid(C)); }
  static std::vector<const TypeInfo*> All();

 private:
  static TypeInfo& Slot(const std::type_index& type, const std::string& name);
};

template <class C>
template <class B>
TypeBuilder<C>& TypeBuilder<C>::Base() {
  const TypeInfo* base = Registry::Of<B>();
  if (!base) {
    detail::ReportMissingRegistration(typeid(B).name());
    return *this;
  }
  for (const auto& f : base->fields) info.fields.push_back(f);
  for (const auto& m : base->methods) info.methods.push_back(m);
  return *this;
}

}  // namespace engine
