/*
 * Gives the date and time from the machine's clock, or, once PinTo has stored a pin, from the
 * pinned start plus the current world's unscaled time.
 */
#include "engine/core/WallClock.h"

#include <optional>

#include "engine/core/World.h"

namespace engine::WallClock {
namespace {
std::optional<Pin>& Pinned() {
  static std::optional<Pin> pin;
  return pin;
}
}  // namespace

TimePoint Now() {
  const auto& pin = Pinned();
  if (!pin) return std::chrono::system_clock::now();
  World* world = World::Current();
  double since = world ? world->Time().unscaledTime : 0.0;
  // A pin at 1000 with 2.5 unscaled seconds gives 1002.5; with no world it stays at 1000.
  return TimePoint(std::chrono::seconds(pin->startSeconds)) +
         std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(since));
}

std::tm Local(TimePoint t) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm out{};
  if (const auto& pin = Pinned()) {
    // The offset is added before the UTC conversion, so the machine's own zone plays no part.
    seconds += pin->utcOffsetSeconds;
    gmtime_r(&seconds, &out);
  } else {
    localtime_r(&seconds, &out);
  }
  return out;
}

Pin Current() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {static_cast<std::int64_t>(now), static_cast<int>(local.tm_gmtoff)};
}

void PinTo(const Pin& pin) { Pinned() = pin; }
void Unpin() { Pinned().reset(); }

}  // namespace engine::WallClock
