#pragma once
// ObjectId: the generational handle of a scene object or component.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class Component;
class World;

// The id of a scene object or component, in the handle style of Box2D v3: the
// slot it occupies in its world's table, that slot's generation, and the world's
// own slot and generation. Objects and components share one table per world.
// A freed slot is reused with the next generation, so a stale id reads null and
// never another object; an id from another world (or from a world that is gone)
// reads null in every other world. The default id is "none".
struct ObjectId {
  std::uint32_t index1 = 0;  // slot + 1; 0 = none
  std::uint16_t world0 = 0;
  std::uint16_t worldGeneration = 0;
  std::uint32_t generation = 0;

  explicit operator bool() const { return index1 != 0; }
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
  friend auto operator<=>(const ObjectId&, const ObjectId&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(const engine::ObjectId& id) const noexcept {
    std::uint64_t a = (std::uint64_t{id.index1} << 32) | id.generation;
    std::uint64_t b = (std::uint64_t{id.world0} << 16) | id.worldGeneration;
    return std::hash<std::uint64_t>{}(a ^ (b * 0x9E3779B97F4A7C15ull));
  }
};
