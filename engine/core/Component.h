#pragma once
// A component: a unit of behaviour on a scene object. The world calls the
// lifecycle hooks in this order: Awake (the first time its object is active in
// the hierarchy), OnEnable, Start (before its first Update), Update each frame
// while enabled, FixedUpdate each physics step, OnDisable, OnDestroy (only if it
// woke). Physics and input call the trigger and touch hooks.
#include <string>
#include <string_view>

#include "engine/core/Arg.h"
#include "engine/core/Ids.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider2D;
struct TypeInfo;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  ObjectId Id() const { return id; }
  GameObject& Object() const { return *owner; }
  World& GetWorld() const;
  const TypeInfo& Type() const { return *type; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed; }

  template <class T> T* GetComponent() const;

  // Delayed calls by name, on the game clock. The method is looked up on this
  // component's type when the call falls due; they keep running while the
  // component or its object is switched off, and end when it is destroyed.
  void Invoke(std::string_view method, float delaySeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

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

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner = nullptr;
  const TypeInfo* type = nullptr;
  ObjectId id = 0;
  bool enabled = true;
  bool awoken = false;
  bool started = false;
  bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
  bool destroyed = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T> T* engine::Component::GetComponent() const { return owner->GetComponent<T>(); }
