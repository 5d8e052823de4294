/*
 * Logs an exception that ends a routine and swallows it, and reads the current world's game clock.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() { Log::Error("routine ended by an exception"); }

double detail::GameTimeNow() {
  World* w = World::Current();
  return w ? w->Time().time : 0.0;
}

}  // namespace engine
