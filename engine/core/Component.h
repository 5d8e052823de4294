#pragma once
// A component: a unit of behaviour on a scene object.
// The world calls the lifecycle hooks in this order: Awake (the first time its
// object is active in the hierarchy), OnEnable, Start (before its first
// Update), Update each frame while enabled, FixedUpdate each physics step,
// OnDisable, OnDestroy (only if it woke). Physics and input call the trigger
// and touch hooks.
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Arg.h"
#include "engine/core/Cast.h"
#include "engine/core/Ids.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider2D;
struct TypeInfo;

// Names one member function `void T::M()` for cancelling and asking after
// typed delayed calls: equal keys, same method.
struct MethodKey {
  const std::type_info* type = nullptr;
  unsigned char bytes[2 * sizeof(void*)] = {};

  template <class T> static MethodKey Of(void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(bytes));
    MethodKey key;
    key.type = &typeid(T);
    std::memcpy(key.bytes, &method, sizeof(method));
    return key;
  }
  friend bool operator==(const MethodKey& a, const MethodKey& b) {
    return a.type && b.type && *a.type == *b.type && std::memcmp(a.bytes, b.bytes, sizeof(a.bytes)) == 0;
  }
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  ObjectId Id() const { return id; }
  // Order of joining the world: a component made later has a larger one. Ids
  // reuse freed slots, so they say nothing of age; serials never repeat.
  std::uint64_t Serial() const { return serial; }
  GameObject& Object() const { return *owner; }
  World& GetWorld() const;
  const TypeInfo& Type() const { return *type; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed; }

  template <class T> T* GetComponent() const;

  // Delayed calls, on the game clock. They keep running while the component or
  // its object is switched off, and end when it is destroyed.
  //
  // Typed, for calls written in C++: the compiler checks the method exists.
  //   Invoke(&BabyControl::Stand, 2.f);   CancelInvoke(&BabyControl::Sad);
  // T is this component's own type (or a base of it); any other is an error line.
  template <class T> void Invoke(void (T::*method)(), float delaySeconds) {
    static_assert(std::is_base_of_v<Component, T>, "Invoke takes a method of a component");
    ScheduleTyped(MethodKey::Of(method), dynamic_cast<T*>(this) != nullptr, [method](Component& c) {
      if (auto* self = dynamic_cast<T*>(&c)) (self->*method)();
    }, delaySeconds);
  }
  template <class T> void CancelInvoke(void (T::*method)()) { CancelTyped(MethodKey::Of(method)); }
  template <class T> bool IsInvoking(void (T::*method)()) const { return IsInvokingTyped(MethodKey::Of(method)); }
  // By name, for names that come from scene files (the checker proves them):
  // the method is looked up on this component's type when the call falls due.
  // A typed call and a call by name of the same method are different calls.
  void Invoke(std::string_view method, float delaySeconds);
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;
  // Every delayed call of this component, typed or by name.
  void CancelInvoke();

  // Routines run from now up to their first wait. They end with this component,
  // when its object is switched off, or on StopAllCoroutines.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId routine);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  // Touch on this object's collider: down, up (on the collider the finger went
  // down on, wherever it is released), and up over that same collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  // While the world is suspended only components that say so get Update (the
  // platform's own overlay, which draws the advert that suspended it).
  virtual bool UpdatesWhileSuspended() const { return false; }

 private:
  friend class World;
  friend class GameObject;
  friend std::size_t detail::TypeIndexOf(const Component* component);
  void ScheduleTyped(const MethodKey& key, bool ownMethod, std::function<void(Component&)> call, float delay);
  void CancelTyped(const MethodKey& key);
  bool IsInvokingTyped(const MethodKey& key) const;
  GameObject* owner = nullptr;
  const TypeInfo* type = nullptr;
  ObjectId id;
  std::uint64_t serial = 0;
  bool enabled = true;
  bool awoken = false;
  bool started = false;
  bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
  bool destroyed = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T> T* engine::Component::GetComponent() const { return owner->GetComponent<T>(); }
