#pragma once
// A scene object: name, tag, active flag, transform and components.
// Objects belong to a World and are made and destroyed through it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Cast.h"
#include "engine/core/Ids.h"
#include "engine/core/Math.h"

namespace engine {

bool IsDestroyed(const Component* component);

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  ObjectId Id() const { return id; }
  World& GetWorld() const { return *world; }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool value);
  // Marked for destruction (the object goes at the end of the frame).
  bool IsDestroyed() const { return destroyed; }

  // Transform. Positions in world units, rotation in degrees counter-clockwise.
  Vec2 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec2 p) { localPosition = p; }
  Vec2 LocalScale() const { return localScale; }
  void SetLocalScale(Vec2 s) { localScale = s; }
  float LocalRotation() const { return localRotation; }
  void SetLocalRotation(float degrees) { localRotation = degrees; }
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec2 LossyScale() const;
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  // Hierarchy. SetParent keeps the world position by default.
  GameObject* Parent() const { return parent; }
  void SetParent(GameObject* newParent, bool keepWorld = true);
  const std::vector<GameObject*>& Children() const { return children; }
  GameObject* Child(std::size_t index) const { return index < children.size() ? children[index] : nullptr; }
  // "A/B/C" below this object; inactive children are found too.
  GameObject* FindChild(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Root objects only: survive scene loads.
  bool Persistent() const { return persistent; }

  template <class T> T* GetComponent() const {
    for (auto& c : components)
      if (auto* t = As<T>(c.get()); t && !engine::IsDestroyed(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components)
      if (auto* t = As<T>(c.get()); t && !engine::IsDestroyed(c.get())) out.push_back(t);
    return out;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T> T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // The type must be registered.
  template <class T> T* AddComponent() { return static_cast<T*>(AddComponentOfType(typeid(T))); }
  Component* AddComponent(std::string_view typeName);
  Component* GetComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Calls `method` on every component of this object that registered it.
  // No receiver is not an error. Returns how many received it.
  int SendMessage(std::string_view method, const Arg& arg = {});

 private:
  friend class World;
  friend class Component;
  GameObject() = default;
  Component* AddComponentOfType(const std::type_info& type);
  void PropagateActive(bool wasActive);
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* child : children) child->CollectInChildren(out, includeInactive);
  }

  World* world = nullptr;
  ObjectId id;
  std::string name;
  std::string tag;
  bool activeSelf = true;
  bool destroyed = false;
  bool persistent = false;
  bool dormant = false;  // built by a loader and not yet brought to life
  Vec2 localPosition;
  Vec2 localScale{1, 1};
  float localRotation = 0;
  GameObject* parent = nullptr;
  std::vector<GameObject*> children;
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
