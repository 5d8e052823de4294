#pragma once
// A component as a T, or null, exactly as dynamic_cast answers, for the price of a table look-up.
// The cast itself runs once for each registered component type that meets T.
// For the lookups that run every frame (GetComponent, Ref).
#include <cstddef>
#include <vector>

namespace engine {

class Component;

namespace detail {
inline constexpr std::size_t kNoTypeIndex = static_cast<std::size_t>(-1);
// Its registered type's dense index, or kNoTypeIndex.
std::size_t TypeIndexOf(const Component* component);
}  // namespace detail

template <class T> T* As(Component* component) {
  if (!component) return nullptr;
  std::size_t i = detail::TypeIndexOf(component);
  if (i == detail::kNoTypeIndex) return dynamic_cast<T*>(component);
  static std::vector<signed char> known;  // by type index: 0 not yet asked, 1 a T, -1 not
  if (i >= known.size()) known.resize(i + 1, 0);
  if (known[i] == 0) known[i] = dynamic_cast<T*>(component) ? 1 : -1;
  return known[i] > 0 ? static_cast<T*>(component) : nullptr;
}

}  // namespace engine
