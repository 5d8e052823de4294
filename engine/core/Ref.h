#pragma once
// References from one component to an object or component.
// They hold ids, not pointers: a reference to something destroyed, or to
// something of a world that is gone, reads as null, never dangles and never
// reads another object.
#include <type_traits>

#include "engine/core/Cast.h"
#include "engine/core/Ids.h"

namespace engine {

GameObject* FindObjectById(ObjectId id);
Component* FindComponentById(ObjectId id);
ObjectId IdOf(const GameObject* object);
ObjectId IdOf(const Component* component);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id(IdOf(target)) {}
  Ref& operator=(T* target) { id = IdOf(target); return *this; }

  T* Get() const {
    if (!id) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return FindObjectById(id);
    else return As<T>(FindComponentById(id));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  operator T*() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id; }
  void SetId(ObjectId newId) { id = newId; }

 private:
  ObjectId id;
};

using ObjectRef = Ref<GameObject>;

}  // namespace engine
