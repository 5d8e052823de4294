/*
 * Implements the scene object's transform, hierarchy and component look-up. Only local transform
 * values are stored; world values are worked out by walking the parent chain on each call. Changes
 * that may switch an object on or off compare ActiveInHierarchy before and after, and call the
 * World only when the answer differs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

// Defined here because destroying the unique_ptrs in components needs the complete Component type,
// which the header only declares.
GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent)
    if (!o->activeSelf || o->dormant) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (value == activeSelf) return;
  bool was = ActiveInHierarchy();
  activeSelf = value;
  bool now = ActiveInHierarchy();
  // Under an inactive parent both answers are false, so only the flag changes and the world is not
  // called.
  if (was == now || destroyed) return;
  if (now) world->ActivateTree(*this);
  else world->DeactivateTree(*this);
}

Vec2 GameObject::LossyScale() const {
  Vec2 s = localScale;
  for (const GameObject* p = parent; p; p = p->parent) s = Vec2::Scale(s, p->localScale);
  return s;
}

float GameObject::Rotation() const {
  float r = localRotation;
  for (const GameObject* p = parent; p; p = p->parent) r += p->localRotation;
  return r;
}

Vec2 GameObject::TransformPoint(Vec2 local) const {
  Vec2 p = local;
  // Each level scales, then rotates, then moves. For example, (1, 0) with scale 2, rotation 90 and
  // position (5, 0) becomes (2, 0), then (0, 2), then (5, 2).
  for (const GameObject* o = this; o; o = o->parent)
    p = o->localPosition + Rotate(Vec2::Scale(p, o->localScale), o->localRotation);
  return p;
}

Vec2 GameObject::InverseTransformPoint(Vec2 worldPoint) const {
  // Recursion undoes the outermost parent first, then each level down to this one, reversing the
  // steps of TransformPoint. An axis with zero scale cannot be inverted and gives 0.
  Vec2 origin = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
  Vec2 d = Rotate(origin - localPosition, -localRotation);
  return {localScale.x != 0 ? d.x / localScale.x : 0.f, localScale.y != 0 ? d.y / localScale.y : 0.f};
}

Vec2 GameObject::Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }

void GameObject::SetPosition(Vec2 worldPoint) {
  localPosition = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
}

void GameObject::SetRotation(float worldDegrees) {
  localRotation = worldDegrees - (parent ? parent->Rotation() : 0.f);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent || newParent == this) return;
  for (GameObject* p = newParent; p; p = p->parent)
    if (p == this) return;  // would make a cycle
  // The active state and world transform must be read before the relinking below, since all of
  // them depend on the old parent chain.
  bool was = ActiveInHierarchy();
  Vec2 worldPos = Position();
  float worldRot = Rotation();
  Vec2 worldScale = LossyScale();
  auto& oldList = parent ? parent->children : world->roots;
  oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
  parent = newParent;
  (parent ? parent->children : world->roots).push_back(this);
  // Only root objects may be persistent.
  if (parent) persistent = false;
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec2 ps = parent ? parent->LossyScale() : Vec2{1, 1};
    // Divides out the new parent's scale: world scale 2 under a parent of scale 4 gives local
    // scale 0.5.
    localScale = {ps.x != 0 ? worldScale.x / ps.x : 0.f, ps.y != 0 ? worldScale.y / ps.y : 0.f};
  }
  bool now = ActiveInHierarchy();
  // Comes last, so that hooks run by the world see the new parent and the final transform.
  if (was != now && !destroyed) {
    if (now) world->ActivateTree(*this);
    else world->DeactivateTree(*this);
  }
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  // An empty path returns this object. A ".." above a root sets at to null, which ends the loop
  // with no result. Among siblings of the same name the first live one wins.
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent;
      continue;
    }
    const GameObject* next = nullptr;
    for (auto* c : at->children)
      if (c->name == part && !c->destroyed) {
        next = c;
        break;
      }
    at = next;
  }
  return const_cast<GameObject*>(at);
}

int GameObject::SiblingIndex() const {
  const auto& list = parent ? parent->children : world->roots;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent ? parent->children : world->roots;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Clamped after the removal, so the largest index means last: with three siblings, index 9
  // becomes 2.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

Component* GameObject::AddComponentOfType(const std::type_info& type) {
  const TypeInfo* info = Registry::Find(std::type_index(type));
  if (!info) {
    Log::Error(std::string("AddComponent: type is not registered: ") + type.name());
    return nullptr;
  }
  return world->AddComponent(*this, *info);
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* info = Registry::Find(typeName);
  if (!info) {
    Log::Error("AddComponent: unknown component type \"" + std::string(typeName) + "\"");
    return nullptr;
  }
  return world->AddComponent(*this, *info);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (auto& c : components)
    if (!c->IsDestroyed() && c->Type().name == typeName) return c.get();
  return nullptr;
}

int GameObject::SendMessage(std::string_view method, const Arg& arg) {
  int received = 0;
  // Goes by index and rereads the size, because a called method may add components and reallocate
  // the vector, which would break iterators.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c->IsDestroyed()) continue;
    if (CallMethod(*c, method, arg)) ++received;
  }
  return received;
}

}  // namespace engine
