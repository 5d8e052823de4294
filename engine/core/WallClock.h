#pragma once
// The date and the time of day, for what the game stores or shows of them.
// A recorded run pins it: from the moment it began it moves with the world's
// own unscaled clock (not the machine's), at the time zone offset it began
// with, so the run's replay tells the same times whenever and wherever it runs.
#include <chrono>
#include <cstdint>
#include <ctime>

namespace engine::WallClock {

using TimePoint = std::chrono::system_clock::time_point;

struct Pin {
  std::int64_t startSeconds = 0;  // since 1970, UTC, at the world's time 0
  int utcOffsetSeconds = 0;       // local time minus UTC
};

TimePoint Now();
// `t` as a local date and time (in the pinned offset while pinned).
std::tm Local(TimePoint t);

// The machine's clock and zone as they are now: what a recording pins.
Pin Current();
void PinTo(const Pin& pin);
void Unpin();

}  // namespace engine::WallClock
