#pragma once
// The world: every scene object, the game clock, delayed calls, routines and the systems, stepped one frame at a time.
// Worlds may be made and destroyed in any order; the current one is the last
// made that is still alive. Ids carry their world, so references resolve in the
// world that made them, whichever is current.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/System.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // A new active object (a root, or under parent). Components added to it later
  // wake at once.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Destroy is deferred to the end of the frame; the object (or component) is
  // skipped by every loop at once. Destroying twice is harmless.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Deep copy: children, components and their registered fields; references
  // inside the copied tree point into the copy.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  void DontDestroyOnLoad(GameObject* object);

  GameObject* Find(ObjectId id) const;
  Component* FindComponent(ObjectId id) const;
  // Active objects only, like a player would see them; "A/B" paths from a root.
  GameObject* FindByName(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  std::vector<GameObject*> Roots() const;
  template <class T> T* FindComponentOfType() const {
    for (auto* c : liveComponents)
      if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroyed() && c->Object().ActiveInHierarchy()) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> FindComponentsOfType() const {
    std::vector<T*> out;
    for (auto* c : liveComponents)
      if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroyed() && c->Object().ActiveInHierarchy()) out.push_back(t);
    return out;
  }

  // The live components of exactly the registered type T (not of types derived
  // from it), in the order FindComponentsOfType meets them, without walking the
  // world: the list is kept as components join and leave. Switched-off and
  // destroyed-this-frame ones are included; callers check what they need.
  template <class T> std::vector<T*> ComponentsOfType() const {
    static const TypeInfo* type = nullptr;
    if (!type) type = RegisteredType(typeid(T));
    std::vector<T*> out;
    if (!type) return out;
    const std::vector<Component*>& list = TypeList(*type);
    out.reserve(list.size());
    for (Component* c : list) out.push_back(static_cast<T*>(c));
    return out;
  }

  Clock& Time() { return clock; }
  const Clock& Time() const { return clock; }

  // One frame of `realDt` seconds (clamped to Clock::maxDeltaTime).
  void Frame(float realDt);

  template <class S, class... A> S* AddSystem(A&&... args) {
    auto s = std::make_unique<S>(std::forward<A>(args)...);
    S* raw = s.get();
    systems.push_back(std::move(s));
    systemCache.clear();
    return raw;
  }
  // Asked many times a frame (Input::Current, SceneManager::Get...): the answer
  // is kept per system type until the next AddSystem.
  template <class S> S* GetSystem() const {
    static const std::size_t slot = NextSystemSlot();
    if (slot < systemCache.size() && systemCache[slot].known) return static_cast<S*>(systemCache[slot].system);
    S* found = nullptr;
    for (auto& s : systems)
      if ((found = dynamic_cast<S*>(s.get()))) break;
    if (systemCache.size() <= slot) systemCache.resize(slot + 1);
    systemCache[slot] = {found, true};
    return found;
  }

  // Destroys every non-persistent object now (their OnDisable and OnDestroy
  // run), ending their delayed calls and routines. For the scene manager.
  void UnloadSceneObjects();

  // Loaders build trees dormant (not awake, not found by Find), then bring them
  // to life together or throw them away unseen.
  GameObject* CreateDormant(std::string name, GameObject* parent);
  void Awaken(GameObject* root);
  void DiscardDormant(GameObject* root);

  // Calls every component's OnApplicationFocus / OnApplicationPause.
  void BroadcastFocus(bool focused);

  // Suspended, as a phone suspends a game behind a full-screen advert: the
  // clock stands (no time passes, scaled or not), and there are no touches on
  // colliders, fixed steps, Start, Update, delayed calls, routines, tweens,
  // animation or sound; input still reaches the UI (the advert's close
  // button), systems still poll the platform in real time, the frame is still
  // drawn and a pending scene load still happens. A scene loaded while
  // suspended wakes (Awake, OnEnable) but starts only on resume. Everything
  // goes on where it stood.
  void SetSuspended(bool value);
  bool Suspended() const { return suspended; }

  // Delayed calls and routines, for Component's wrappers.
  void ScheduleInvoke(Component& owner, std::string_view method, float delay);
  void ScheduleInvoke(Component& owner, const MethodKey& key, std::function<void(Component&)> call, float delay);
  // An empty method cancels every call of owner, typed or by name.
  void CancelInvokes(ObjectId owner, std::string_view method = {});
  void CancelInvokes(ObjectId owner, const MethodKey& key);
  bool HasInvoke(ObjectId owner, std::string_view method) const;
  bool HasInvoke(ObjectId owner, const MethodKey& key) const;
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(ObjectId owner);
  std::size_t RoutineCount() const;

  std::size_t ObjectCount() const { return objectCount; }

 private:
  friend class GameObject;
  friend class Component;
  struct Invocation;
  struct RoutineEntry;
  struct TypeListEntry {
    const TypeInfo* type;
    std::vector<Component*> components;
  };

  struct CachedSystem {
    System* system = nullptr;
    bool known = false;
  };

  static std::size_t NextSystemSlot();
  static const TypeInfo* RegisteredType(const std::type_info& type);
  const std::vector<Component*>& TypeList(const TypeInfo& type) const;
  void Join(Component* c);   // into liveComponents and its type's list
  void Leave(Component* c);  // out of the per-type and per-pass lists (liveComponents is the caller's)
  // One table for objects and components; a slot owns the object in it.
  struct Slot {
    std::uint32_t generation = 1;
    GameObject* object = nullptr;
    Component* component = nullptr;
    std::unique_ptr<GameObject> owned;
  };

  ObjectId AllocateId();
  // Frees the slot for reuse under the next generation (and the object in it).
  void ReleaseId(ObjectId id);
  const Slot* SlotOf(ObjectId id) const;

  GameObject* NewObject(std::string name, GameObject* parent, bool dormant);
  Component* AddComponent(GameObject& object, const struct TypeInfo& type);
  void WakeComponent(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void ActivateTree(GameObject& root);
  void DeactivateTree(GameObject& root);
  void RunStarts();
  void RunUpdates();
  void RunSuspendedUpdates();
  void RunFixedSteps();
  void RunInvokes();
  void RunRoutines(bool endOfFrame);
  void FlushDestroys();
  void RemoveObjectNow(GameObject* object);
  void RemoveComponentNow(Component* component);
  void Resume(RoutineEntry& entry);
  void CollectDeadRoutines();
  GameObject* CopyTree(const GameObject& original, GameObject* parent, std::unordered_map<ObjectId, ObjectId>& map,
                       std::vector<std::pair<const Component*, Component*>>& pairs);

  Clock clock;
  float fixedAccumulator = 0;
  bool suspended = false;
  std::uint16_t worldSlot = 0;
  std::uint16_t worldGeneration = 0;
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::size_t objectCount = 0;
  std::vector<GameObject*> roots;
  std::vector<Component*> liveComponents;  // creation order; holes are compacted at flush
  std::uint64_t joined = 0;  // components that ever joined: the next serial
  // Per-type lists, made for the types someone asked for (a handful: cameras,
  // canvases, emitters), so that joining costs a few pointer compares.
  mutable std::vector<TypeListEntry> typeLists;
  // Live components not started yet, and those with a FixedUpdate of their own,
  // in liveComponents order: the frame's passes need not visit the rest.
  std::vector<Component*> unstarted;
  std::vector<Component*> fixedUpdaters;
  std::vector<ObjectId> pendingDestroy;
  std::vector<ObjectId> pendingComponentDestroy;
  std::vector<Invocation> invocations;
  std::vector<std::unique_ptr<RoutineEntry>> routines;
  RoutineId nextRoutineId = 1;
  std::vector<std::unique_ptr<System>> systems;
  mutable std::vector<CachedSystem> systemCache;  // by NextSystemSlot() of the asked type
};

}  // namespace engine
