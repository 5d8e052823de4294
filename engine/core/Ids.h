#pragma once
#include <cstdint>

namespace engine {
// Objects and components share one id space; 0 is "none". Ids are never reused
// within a run, so a stale id simply finds nothing.
using ObjectId = std::uint32_t;
class GameObject;
class Component;
class World;
}  // namespace engine
