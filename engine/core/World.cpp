/*
 * Keeps a tree of objects and their components alive and drives them through a frame. Slots with
 * generations back the ids, so an id whose holder is gone resolves to null. Destroy only marks and
 * queues; FlushDestroys does the removal near the end of the frame, which lets the passes walk
 * their lists by index while callbacks add or destroy things. Dormant objects stay out of those
 * lists until Awaken joins them, so Instantiate can fill in a whole copy before its first Awake.
 * Delayed calls and routines name their owner by id and look it up again before running.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace engine {
namespace {
// Every world alive, in the order they were made (the last is current), and
// the world slots ids name. A slot's generation moves on when its world dies,
// so ids from a dead world never resolve in the world that takes its slot.
struct WorldSlot {
  World* world = nullptr;
  std::uint16_t generation = 1;
};
std::vector<World*> liveWorlds;
std::vector<WorldSlot> worldSlots;

World* WorldOf(ObjectId id) {
  if (!id || id.world0 >= worldSlots.size()) return nullptr;
  const WorldSlot& w = worldSlots[id.world0];
  return w.generation == id.worldGeneration ? w.world : nullptr;
}

// root and everything below it, parents before children, siblings in order.
std::vector<GameObject*> Subtree(GameObject* root) {
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    tree.push_back(o);
    // Pushed in reverse so the first child is popped first: for children A and B, all of A's
    // subtree comes out before B.
    for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(*it);
  }
  return tree;
}
}  // namespace

// One delayed call, held by method name or as a typed function; `call` tells the two apart.
struct World::Invocation {
  ObjectId owner;
  std::string method;  // empty for a typed call
  MethodKey key;
  std::function<void(Component&)> call;  // set for a typed call
  // Game time, so a time scale of 0 holds the call back.
  double due;
  // Breaks ties between calls with the same due time: the one scheduled first runs first.
  long sequence;
  // Set when the call is cancelled or taken to run; RunInvokes erases such entries.
  bool done = false;
};

namespace {
long invokeSequence = 0;
}

// A started routine together with the chain of routines it awaits. The entry owns the coroutine
// frames in `stack` and must destroy them.
struct World::RoutineEntry {
  RoutineId id;
  ObjectId owner;
  std::vector<Routine::Handle> stack;  // back() runs; the others await their child
  // A request to end. The frames are destroyed later by CollectDeadRoutines, because a routine may
  // stop itself while its own code is still running.
  bool dead = false;
  // True while Resume is inside this entry; its frames must not be destroyed then.
  bool running = false;
};

GameObject* FindObjectById(ObjectId id) {
  World* w = WorldOf(id);
  return w ? w->Find(id) : nullptr;
}
Component* FindComponentById(ObjectId id) {
  World* w = WorldOf(id);
  return w ? w->FindComponent(id) : nullptr;
}
ObjectId IdOf(const GameObject* object) { return object ? object->Id() : ObjectId{}; }
ObjectId IdOf(const Component* component) { return component ? component->Id() : ObjectId{}; }

// Takes the lowest free world slot. If worlds hold slots 0 and 1 and the first dies, the next
// world gets slot 0 with a higher generation.
World::World() {
  std::size_t slot = 0;
  while (slot < worldSlots.size() && worldSlots[slot].world) ++slot;
  if (slot == worldSlots.size()) worldSlots.emplace_back();
  worldSlots[slot].world = this;
  worldSlot = static_cast<std::uint16_t>(slot);
  worldGeneration = worldSlots[slot].generation;
  liveWorlds.push_back(this);
}

World::~World() {
  // Coroutine frames go first: destroying one runs the destructors of its locals, which may still
  // refer to components.
  for (auto& r : routines)
    for (auto h : r->stack) h.destroy();
  routines.clear();
  for (auto* c : liveComponents)
    if (c && c->enabledCalled) {
      c->enabledCalled = false;
      c->OnDisable();
    }
  // A separate pass, so OnDisable has reached the enabled components before the first OnDestroy
  // runs.
  for (auto* c : liveComponents)
    if (c && c->awoken) c->OnDestroy();
  // Objects go before systems: a component may still reach its system while it
  // is torn down, never the other way round.
  for (auto& slot : slots) slot.owned.reset();
  slots.clear();
  systemCache.clear();
  systems.clear();
  // The world stays listed until here, so callbacks during the teardown can still get it from
  // Current().
  std::erase(liveWorlds, this);
  WorldSlot& mine = worldSlots[worldSlot];
  mine.world = nullptr;
  // Generation 0 is skipped on overflow: 65535 wraps to 0 and becomes 1.
  if (++mine.generation == 0) mine.generation = 1;
}

World* World::Current() { return liveWorlds.empty() ? nullptr : liveWorlds.back(); }

// ---------------------------------------------------------------- ids

ObjectId World::AllocateId() {
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  // index1 counts from one, which leaves 0 free to mean no slot: slot 0 is given out as index1 1.
  return {index + 1, worldSlot, worldGeneration, slots[index].generation};
}

void World::ReleaseId(ObjectId id) {
  Slot& slot = slots[id.index1 - 1];
  if (slot.object) --objectCount;
  slot.object = nullptr;
  slot.component = nullptr;
  // Makes the ids already handed out for this slot stale before the slot can be reused.
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots.push_back(id.index1 - 1);
  // The object itself goes last: its components' ids are already released.
  std::unique_ptr<GameObject> gone = std::move(slot.owned);
}

// Resolves an id of this world, or gives null when it belongs to another world, is out of range or
// has an old generation. It does not look at the destroyed flag, which FlushDestroys relies on to
// reach objects that Find already hides.
const World::Slot* World::SlotOf(ObjectId id) const {
  if (id.world0 != worldSlot || id.worldGeneration != worldGeneration || id.index1 == 0 || id.index1 > slots.size())
    return nullptr;
  const Slot& slot = slots[id.index1 - 1];
  return slot.generation == id.generation ? &slot : nullptr;
}

// ---------------------------------------------------------------- objects

GameObject* World::NewObject(std::string name, GameObject* parent, bool dormant) {
  auto object = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = object.get();
  raw->world = this;
  raw->id = AllocateId();
  raw->name = std::move(name);
  raw->dormant = dormant;
  raw->parent = parent;
  (parent ? parent->children : roots).push_back(raw);
  Slot& slot = slots[raw->id.index1 - 1];
  slot.object = raw;
  slot.owned = std::move(object);
  ++objectCount;
  return raw;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) { return NewObject(std::move(name), parent, false); }

// Components added to a dormant object are created but neither joined to the world's lists nor
// woken, so their fields can be set before Awaken.
GameObject* World::CreateDormant(std::string name, GameObject* parent) { return NewObject(std::move(name), parent, true); }

// Brings a dormant tree to life. The flags are cleared and the components of the whole tree joined
// before any Awake runs, so an Awake that searches by type finds its siblings and children too.
void World::Awaken(GameObject* root) {
  std::vector<GameObject*> tree = Subtree(root);
  for (auto* o : tree) o->dormant = false;
  for (auto* o : tree)
    for (auto& c : o->components) Join(c.get());
  if (root->ActiveInHierarchy()) ActivateTree(*root);
}

// Drops a dormant tree without OnDisable or OnDestroy, since its components were not woken. Null
// or an object that is no longer dormant is left alone.
void World::DiscardDormant(GameObject* root) {
  if (!root || !root->dormant) return;
  std::vector<GameObject*> tree = Subtree(root);
  auto& list = root->parent ? root->parent->children : roots;
  list.erase(std::remove(list.begin(), list.end(), root), list.end());
  // Children go before parents and components before their object, because releasing an object's
  // id also deletes the object and the components it owns.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    for (auto& c : (*it)->components) ReleaseId(c->id);
    ReleaseId((*it)->id);
  }
}

// On an active object the new component gets Awake and OnEnable before this returns; Start waits
// for RunStarts. On an inactive object it only joins the lists, and ActivateTree wakes it later.
Component* World::AddComponent(GameObject& object, const TypeInfo& type) {
  std::unique_ptr<Component> c = type.create();
  Component* raw = c.get();
  raw->owner = &object;
  raw->type = &type;
  raw->id = AllocateId();
  object.components.push_back(std::move(c));
  slots[raw->id.index1 - 1].component = raw;
  if (object.dormant) return raw;
  Join(raw);
  if (object.ActiveInHierarchy() && !object.destroyed) {
    WakeComponent(*raw);
    if (raw->enabled) EnableComponent(*raw);
  }
  return raw;
}

GameObject* World::Find(ObjectId id) const {
  const Slot* slot = SlotOf(id);
  // A destroyed object is hidden from the moment it is marked, although it keeps its slot until
  // the flush.
  if (!slot || !slot->object || slot->object->destroyed) return nullptr;
  return slot->object;
}

Component* World::FindComponent(ObjectId id) const {
  const Slot* slot = SlotOf(id);
  if (!slot || !slot->component || slot->component->destroyed) return nullptr;
  return slot->component;
}

// With a slash, the first part must name an active root and the rest is looked up below it: "A/B"
// tries the children of each active root "A" until one gives an active match. Without a slash, the
// first active object of that name in hierarchy order is returned.
GameObject* World::FindByName(std::string_view nameOrPath) const {
  if (auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto* r : roots)
      if (r->name == first && r->ActiveInHierarchy() && !r->destroyed) {
        GameObject* o = r->FindChild(nameOrPath.substr(slash + 1));
        if (o && o->ActiveInHierarchy()) return o;
      }
    return nullptr;
  }
  std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Skipping an inactive object skips its whole subtree, as nothing below it can be active.
    if (o->destroyed || !o->ActiveInHierarchy()) continue;
    if (o->name == nameOrPath) return o;
    for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

// Gives active objects in hierarchy order, parents before children; FindWithTag relies on this to
// return the first.
std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed || !o->ActiveInHierarchy()) continue;
    if (o->tag == tag) out.push_back(o);
    for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (auto* r : roots)
    if (!r->destroyed && !r->dormant) out.push_back(r);
  return out;
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent) object = object->parent;
  // The mark goes on the topmost ancestor because UnloadSceneObjects looks only at roots. The
  // whole tree is therefore kept, not just the object passed in.
  object->persistent = true;
}

std::size_t World::NextSystemSlot() {
  // One counter for all worlds, so a number handed out once is not given to a second caller.
  static std::size_t next = 0;
  return next++;
}

const TypeInfo* World::RegisteredType(const std::type_info& type) { return Registry::Find(std::type_index(type)); }

// Lists the components whose type is exactly `type`; derived types are not included. Once built,
// the list is kept up to date by Join and Leave.
const std::vector<Component*>& World::TypeList(const TypeInfo& type) const {
  for (auto& e : typeLists)
    if (e.type == &type) return e.components;
  // First asked for: gathered once from the live components, then kept.
  TypeListEntry entry{&type, {}};
  for (Component* c : liveComponents)
    if (c && c->type == &type) entry.components.push_back(c);
  typeLists.push_back(std::move(entry));
  return typeLists.back().components;
}

void World::Join(Component* c) {
  // Serials grow in joining order.
  c->serial = ++joined;
  liveComponents.push_back(c);
  if (!c->started) unstarted.push_back(c);
  if (c->type->hasFixedUpdate) fixedUpdaters.push_back(c);
  for (auto& e : typeLists)
    if (e.type == c->type) e.components.push_back(c);
}

// Takes a component out of the pass and type lists. liveComponents is left to the callers, which
// each clear it in their own way.
void World::Leave(Component* c) {
  // Holes, not erasure: a pass may be walking these lists by index right now.
  std::replace(unstarted.begin(), unstarted.end(), c, static_cast<Component*>(nullptr));
  if (c->type->hasFixedUpdate)
    std::replace(fixedUpdaters.begin(), fixedUpdaters.end(), c, static_cast<Component*>(nullptr));
  for (auto& e : typeLists)
    if (e.type == c->type) std::erase(e.components, c);
}

// ---------------------------------------------------------------- lifecycle

void World::WakeComponent(Component& c) {
  if (c.awoken || c.destroyed) return;
  // Set before the call, so an activation triggered from inside Awake does not wake the component
  // twice.
  c.awoken = true;
  c.Awake();
}

void World::EnableComponent(Component& c) {
  // enabledCalled pairs the callbacks: a second OnEnable cannot come before an OnDisable, however
  // often the object is switched.
  if (c.enabledCalled || c.destroyed || !c.enabled || !c.owner->ActiveInHierarchy()) return;
  c.enabledCalled = true;
  c.OnEnable();
}

void World::DisableComponent(Component& c) {
  // There is no check for destroyed here, because RemoveObjectNow calls this on components it has
  // just marked and they still need their OnDisable.
  if (!c.enabledCalled) return;
  c.enabledCalled = false;
  c.OnDisable();
}

// Wakes and enables the active part of the tree, parents first. The order is gathered up front
// because Awake and OnEnable may change the hierarchy.
void World::ActivateTree(GameObject& root) {
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf || o->destroyed) continue;
    order.push_back(o);
    for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(*it);
  }
  for (auto* o : order) {
    if (!o->ActiveInHierarchy() || o->destroyed) continue;  // an earlier Awake switched it off
    // Walked by index and with the size read afresh, since a callback may add components to this
    // object.
    for (std::size_t i = 0; i < o->components.size(); ++i) {
      Component* c = o->components[i].get();
      WakeComponent(*c);
      // Awake may have switched its own object off; OnEnable must not follow then.
      if (!o->ActiveInHierarchy()) break;
      EnableComponent(*c);
    }
    for (auto& s : systems) s->OnActiveChanged(*o, true);
  }
}

// Disables components and ends their routines for good; reactivation does not restart them.
// Delayed calls stay queued and still run while the object is inactive.
void World::DeactivateTree(GameObject& root) {
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // A child that was switched off itself was already inactive. The root is exempt, as its own
    // flag may already be off by now.
    if (o != &root && !o->activeSelf) continue;
    order.push_back(o);
    for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(*it);
  }
  for (auto* o : order) {
    for (std::size_t i = 0; i < o->components.size(); ++i) {
      Component* c = o->components[i].get();
      DisableComponent(*c);
      StopRoutines(c->id);
    }
    for (auto& s : systems) s->OnActiveChanged(*o, false);
  }
}

// Marks the whole subtree at once, so lookups and passes skip it from now on, but leaves
// OnDisable, OnDestroy and the freeing to FlushDestroys. Only the top object is queued; its
// subtree goes with it.
void World::Destroy(GameObject* object) {
  if (!object || object->destroyed) return;
  for (GameObject* o : Subtree(object)) {
    o->destroyed = true;
    for (auto& c : o->components) c->destroyed = true;
  }
  pendingDestroy.push_back(object->id);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed) return;
  component->destroyed = true;
  pendingComponentDestroy.push_back(component->id);
}

// Removes one component whose object lives on. Callbacks come first, while its id, its lists and
// its owner are still intact.
void World::RemoveComponentNow(Component* c) {
  if (c->enabledCalled) {
    c->enabledCalled = false;
    c->OnDisable();
  }
  if (c->awoken) c->OnDestroy();
  CancelInvokes(c->id);
  StopRoutines(c->id);
  Leave(c);
  ReleaseId(c->id);
  // A hole rather than an erasure keeps the indexes of the other live components; FlushDestroys
  // closes it.
  std::replace(liveComponents.begin(), liveComponents.end(), c, static_cast<Component*>(nullptr));
  auto& list = c->owner->components;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  // Erasing the owning pointer frees the component, so this has to be the last step that touches
  // it.
  if (it != list.end()) list.erase(it);
}

// Removes a whole tree in stages: OnDisable throughout, then OnDestroy throughout, then word to
// the systems, and only then the unlinking and freeing. A component can thus still reach others in
// the tree during its callbacks.
void World::RemoveObjectNow(GameObject* object) {
  std::vector<GameObject*> tree = Subtree(object);
  for (auto* o : tree)
    for (std::size_t i = 0; i < o->components.size(); ++i) {
      Component* c = o->components[i].get();
      c->destroyed = true;
      DisableComponent(*c);
    }
  for (auto* o : tree)
    for (std::size_t i = 0; i < o->components.size(); ++i) {
      Component* c = o->components[i].get();
      if (c->awoken) {
        // Cleared before the call so that OnDestroy is not run twice.
        c->awoken = false;
        c->OnDestroy();
      }
    }
  for (auto* o : tree)
    for (auto& s : systems) s->OnObjectRemoved(*o);
  auto& list = object->parent ? object->parent->children : roots;
  list.erase(std::remove(list.begin(), list.end(), object), list.end());
  std::unordered_set<Component*> gone;
  for (auto* o : tree)
    for (auto& c : o->components) {
      gone.insert(c.get());
      Leave(c.get());
      CancelInvokes(c->id);
      StopRoutines(c->id);
      ReleaseId(c->id);
    }
  // Compares pointers only, as part of one sweep for the whole tree instead of one per component.
  std::erase_if(liveComponents, [&](Component* c) { return c && gone.count(c); });
  // Children are freed before their parents.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) ReleaseId((*it)->id);
}

// Repeats until both queues are empty, because an OnDestroy may destroy further objects. The
// queues are moved into locals first, so such additions land in the emptied queues and are handled
// by the next round.
void World::FlushDestroys() {
  while (!pendingDestroy.empty() || !pendingComponentDestroy.empty()) {
    // Pending work is held by id: a component or child may already have gone
    // with its object earlier in this pass.
    auto comps = std::move(pendingComponentDestroy);
    pendingComponentDestroy.clear();
    for (ObjectId id : comps) {
      const Slot* slot = SlotOf(id);
      // A component whose object is destroyed too is skipped here; RemoveObjectNow deals with it
      // along with the object.
      if (slot && slot->component && !slot->component->owner->destroyed) RemoveComponentNow(slot->component);
    }
    auto objs = std::move(pendingDestroy);
    pendingDestroy.clear();
    for (ObjectId id : objs) {
      const Slot* slot = SlotOf(id);
      if (!slot || !slot->object) continue;
      GameObject* o = slot->object;
      bool parentPending = false;
      // If a child and then its parent were destroyed in the same frame, both ids are queued. The
      // child is passed over and removed as part of the parent's tree.
      for (GameObject* p = o->parent; p; p = p->parent)
        if (p->destroyed && std::find(objs.begin(), objs.end(), p->id) != objs.end()) parentPending = true;
      if (!parentPending) RemoveObjectNow(o);
    }
  }
  // Closes the holes left while components were being removed.
  std::erase(liveComponents, nullptr);
  std::erase(fixedUpdaters, nullptr);
  CollectDeadRoutines();
}

void World::UnloadSceneObjects() {
  // Dormant trees are spared as well as persistent ones: they are not yet part of the scene.
  for (auto* r : std::vector<GameObject*>(roots))
    if (!r->persistent && !r->dormant) Destroy(r);
  FlushDestroys();
}

// ---------------------------------------------------------------- copies

GameObject* World::CopyTree(const GameObject& original, GameObject* parent,
                            std::unordered_map<ObjectId, ObjectId>& map,
                            std::vector<std::pair<const Component*, Component*>>& pairs) {
  // Being dormant, the copy takes its components without waking them; Instantiate awakens it when
  // the fields are in place.
  GameObject* copy = CreateDormant(original.name, parent);
  copy->tag = original.tag;
  copy->activeSelf = original.activeSelf;
  copy->localPosition = original.localPosition;
  copy->localScale = original.localScale;
  copy->localRotation = original.localRotation;
  // Records old id to new id for objects and, below, for components, so that references inside the
  // tree can be redirected.
  map[original.id] = copy->id;
  for (auto& c : original.components) {
    if (c->destroyed) continue;
    Component* cc = AddComponent(*copy, *c->type);
    cc->enabled = c->enabled;
    map[c->id] = cc->id;
    pairs.push_back({c.get(), cc});
  }
  for (auto* ch : original.children)
    if (!ch->destroyed) CopyTree(*ch, copy, map, pairs);
  return copy;
}

// Copies in two steps: first the whole tree with its id map, then the fields. A field may refer to
// an object copied later, so the map must be complete before remapping starts.
GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  std::unordered_map<ObjectId, ObjectId> map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject* copy = CopyTree(original, nullptr, map, pairs);
  IdRemap remap = [&map](ObjectId id) {
    auto it = map.find(id);
    // An id outside the copied tree is kept, so the copy shares that reference with the original.
    return it == map.end() ? id : it->second;
  };
  for (auto& [from, to] : pairs)
    for (auto& f : from->type->fields) {
      f.copy(*from, *to);
      f.remap(*to, remap);
    }
  // Attached before Awaken, so activation depends on the new parent's state and Awake sees the
  // final place in the hierarchy.
  if (parent) copy->SetParent(parent, false);
  Awaken(copy);
  return copy;
}

// ---------------------------------------------------------------- frame

void World::SetSuspended(bool value) {
  // Systems hear only about real changes, not repeated calls with the same value.
  if (suspended == value) return;
  suspended = value;
  for (auto& s : systems) s->OnSuspended(value);
}

// Advances the clocks and runs one frame in fixed order. While suspended, it runs just input, the
// updates that ask for it, drawing, destroys and the end-of-frame hooks.
void World::Frame(float realDt) {
  float dt = std::clamp(realDt, 0.f, Clock::maxDeltaTime);
  if (suspended) {
    // Both deltas are zero and the clocks stand still, though the frame is still counted.
    clock.unscaledDeltaTime = clock.deltaTime = 0;
    ++clock.frameCount;
    for (auto& s : systems) s->Input(dt);  // real time: the advert counts down
    // Checked again because the input hooks just called may have ended the suspension. Input is
    // not run a second time on that path.
    if (suspended) {
      RunSuspendedUpdates();
      for (auto& s : systems) s->Render();
      FlushDestroys();
      for (auto& s : systems) s->EndOfFrame();
      return;
    }
    // Resumed by this frame's input (the advert closed): the frame goes on
    // as a normal one, with no time passed.
  } else {
    clock.unscaledDeltaTime = dt;
    // Only game time is scaled: a 0.1 second frame at scale 0.5 adds 0.05 to time and 0.1 to
    // unscaledTime.
    clock.deltaTime = dt * clock.timeScale;
    clock.time += clock.deltaTime;
    clock.unscaledTime += dt;
    ++clock.frameCount;
    for (auto& s : systems) s->Input(dt);
  }

  for (auto& s : systems) s->Touch();
  RunFixedSteps();
  RunStarts();
  RunUpdates();
  RunInvokes();
  RunRoutines(false);
  for (auto& s : systems) s->LateUpdate(clock.deltaTime);
  for (auto& s : systems) s->Animate(clock.deltaTime);
  for (auto& s : systems) s->Render();
  RunRoutines(true);
  // After drawing and the end-of-frame routines, so what they destroy still goes this frame.
  FlushDestroys();
  for (auto& s : systems) s->EndOfFrame();
}

// Turns the varying frame time into equal steps and carries the rest over. With a step of 0.02,
// for example, an accumulated 0.05 gives two steps and leaves 0.01.
void World::RunFixedSteps() {
  fixedAccumulator += clock.deltaTime;
  int steps = 0;
  // Bounded so that a high time scale cannot spiral.
  while (fixedAccumulator >= Clock::fixedDeltaTime && steps < 10) {
    fixedAccumulator -= Clock::fixedDeltaTime;
    ++steps;
    std::size_t n = fixedUpdaters.size();
    // The count is taken beforehand, so components that join during a step wait for the next one.
    for (std::size_t i = 0; i < n && i < fixedUpdaters.size(); ++i) {
      Component* c = fixedUpdaters[i];
      if (c && c->started && c->enabledCalled && !c->destroyed) c->FixedUpdate();
    }
    for (auto& s : systems) s->FixedStep(Clock::fixedDeltaTime);
  }
  // After ten steps any time still owed is dropped rather than carried into the next frame.
  if (steps == 10) fixedAccumulator = 0;
}

// Calls Start once, ahead of the component's first Update. Components that join during the pass
// wait for the next frame.
void World::RunStarts() {
  std::size_t n = unstarted.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = unstarted[i];
    if (c && !c->started && c->awoken && c->enabledCalled && !c->destroyed) {
      c->started = true;
      c->Start();
    }
  }
  // Those not yet awake or enabled stay listed and are tried again each frame.
  std::erase_if(unstarted, [](Component* c) { return !c || c->started; });
}

void World::RunSuspendedUpdates() {
  std::size_t n = liveComponents.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = liveComponents[i];
    if (c && c->started && c->enabledCalled && !c->destroyed && c->UpdatesWhileSuspended()) c->Update();
  }
}

void World::RunUpdates() {
  // Fixed before the loop: a callback may append components, and these are not visited in this
  // pass.
  std::size_t n = liveComponents.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = liveComponents[i];
    if (c && c->started && c->enabledCalled && !c->destroyed) c->Update();
  }
}

// ---------------------------------------------------------------- delayed calls

void World::ScheduleInvoke(Component& owner, std::string_view method, float delay) {
  // A negative delay counts as 0. A call scheduled with 0 during Update still runs this frame,
  // since RunInvokes comes later and the clock has not moved.
  invocations.push_back({owner.id, std::string(method), {}, {}, clock.time + std::max(0.f, delay), invokeSequence++});
}

void World::ScheduleInvoke(Component& owner, const MethodKey& key, std::function<void(Component&)> call, float delay) {
  invocations.push_back({owner.id, {}, key, std::move(call), clock.time + std::max(0.f, delay), invokeSequence++});
}

// An empty name matches all of the owner's calls, typed ones included; a given name matches only
// calls made by name. Entries are just marked, which keeps the indexes steady for RunInvokes to
// erase later.
void World::CancelInvokes(ObjectId owner, std::string_view method) {
  for (auto& inv : invocations)
    if (inv.owner == owner && (method.empty() || (!inv.call && inv.method == method))) inv.done = true;
}

void World::CancelInvokes(ObjectId owner, const MethodKey& key) {
  for (auto& inv : invocations)
    if (inv.owner == owner && inv.call && inv.key == key) inv.done = true;
}

bool World::HasInvoke(ObjectId owner, std::string_view method) const {
  for (auto& inv : invocations)
    if (!inv.done && inv.owner == owner && (method.empty() || (!inv.call && inv.method == method))) return true;
  return false;
}

bool World::HasInvoke(ObjectId owner, const MethodKey& key) const {
  for (auto& inv : invocations)
    if (!inv.done && inv.owner == owner && inv.call && inv.key == key) return true;
  return false;
}

// Runs what has come due, by due time and then by scheduling order. At time 1.25, a call due at
// 1.0 goes before one due at 1.2.
void World::RunInvokes() {
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < invocations.size(); ++i)
    if (!invocations[i].done && invocations[i].due <= clock.time) due.push_back(i);
  std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
    const auto &x = invocations[a], &y = invocations[b];
    return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
  });
  std::vector<Invocation> calls;
  for (auto i : due) {
    // The due calls are moved out before any of them runs, because a call may schedule another and
    // so grow `invocations`. What it schedules waits for the next pass.
    invocations[i].done = true;
    calls.push_back(std::move(invocations[i]));
  }
  std::erase_if(invocations, [](const Invocation& inv) { return inv.done; });
  for (auto& inv : calls) {
    // Looked up for each call, as an earlier one may have destroyed this owner.
    Component* c = FindComponent(inv.owner);
    if (!c) continue;
    const std::string& method = inv.method;
    if (inv.call) inv.call(*c);
    else if (!c->Type().FindMethod(method))
      Log::Error("Invoke: " + c->Type().name + " on \"" + c->Object().Name() + "\" has no method \"" + method + "\"");
    else CallMethod(*c, method);
  }
}

// ---------------------------------------------------------------- routines

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  // From here the handle has no other owner: it must be destroyed on failure or handed to an
  // entry.
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  if (owner.destroyed || !owner.owner->ActiveInHierarchy()) {
    Log::Error("StartCoroutine: \"" + owner.owner->Name() + "\" is not active; the routine does not run");
    h.destroy();
    return 0;
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId++;
  entry->owner = owner.id;
  entry->stack.push_back(h);
  RoutineEntry* raw = entry.get();
  routines.push_back(std::move(entry));
  // Runs the routine up to its first wait before returning, so the id returned may belong to one
  // that has already finished. The entry sits behind its own pointer and stays put if the routine
  // starts others.
  Resume(*raw);
  return raw->id;
}

// Runs the innermost routine until it waits for something other than a child. Starting a child and
// returning to its parent both happen within this loop, without costing a frame.
void World::Resume(RoutineEntry& entry) {
  entry.running = true;
  while (!entry.dead && !entry.stack.empty()) {
    Routine::Handle top = entry.stack.back();
    top.resume();
    // The routine was stopped during its own run. Its frames are left on the stack for
    // CollectDeadRoutines.
    if (entry.dead) break;
    if (top.done()) {
      entry.stack.pop_back();
      // A finished coroutine stays suspended at its end, so its frame has to be destroyed by hand.
      top.destroy();
      continue;  // the parent goes on at once
    }
    auto& p = top.promise();
    if (p.waitKind == WaitKind::Child && p.child) {
      entry.stack.push_back(p.child);
      // Ownership has passed to the stack; the link is cleared so the child is not pushed twice.
      p.child = {};
      continue;  // the child starts at once
    }
    break;
  }
  entry.running = false;
  if (entry.stack.empty()) entry.dead = true;
}

void World::StopRoutine(RoutineId id) {
  // Marks only, which makes it usable from inside the routine being stopped.
  for (auto& r : routines)
    if (r->id == id) r->dead = true;
}

void World::StopRoutines(ObjectId owner) {
  for (auto& r : routines)
    if (r->owner == owner) r->dead = true;
}

std::size_t World::RoutineCount() const {
  std::size_t n = 0;
  for (auto& r : routines) n += r->dead ? 0 : 1;
  return n;
}

// Called twice a frame: before LateUpdate for next-frame, timed and conditional waits, and after
// drawing for end-of-frame waits. A routine resumed in the first pass that then waits for the end
// of the frame goes on in the second.
void World::RunRoutines(bool endOfFrame) {
  // Routines started during the pass have already run to their first wait, so they are not visited
  // again here.
  std::size_t n = routines.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry* r = routines[i].get();
    if (r->dead || r->stack.empty()) continue;
    Component* owner = FindComponent(r->owner);
    // A routine ends with its owner's activity; it is not paused.
    if (!owner || !owner->owner->ActiveInHierarchy()) {
      r->dead = true;
      continue;
    }
    // Only the innermost routine's wait counts, as the ones beneath it are waiting for their
    // child.
    auto& p = r->stack.back().promise();
    bool ready = false;
    if (endOfFrame) ready = p.waitKind == WaitKind::EndOfFrame;
    else switch (p.waitKind) {
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Seconds: ready = clock.time >= p.resumeAt; break;
        case WaitKind::Until: ready = !p.until || p.until(); break;
        default: break;
      }
    if (ready) Resume(*r);
  }
  CollectDeadRoutines();
}

void World::CollectDeadRoutines() {
  std::erase_if(routines, [](const std::unique_ptr<RoutineEntry>& r) {
    // An entry still inside Resume is kept, because destroying a coroutine that is running is
    // undefined behaviour. A later call collects it.
    if (!r->dead || r->running) return false;
    for (auto h : r->stack) h.destroy();
    return true;
  });
}

void World::BroadcastFocus(bool focused) {
  std::size_t n = liveComponents.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = liveComponents[i];
    // Awake is enough: disabled components and those on inactive objects are told as well.
    if (c && !c->destroyed && c->awoken) {
      c->OnApplicationFocus(focused);
      c->OnApplicationPause(!focused);
    }
  }
}

}  // namespace engine
