/*
 * Counts wrong answers and keeps the gate's lock as an end time in seconds, stored as text. Failed
 * writes that end, and Locked compares it with the clock and erases it once it no longer holds. No
 * state is kept in memory, so each call reads the settings afresh.
 */
#include "game/base/GateLock.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/base/Settings.h"

namespace game::GateLock {
namespace {

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::Now().time_since_epoch()).count();
}

// 0 when unset or unreadable.
std::int64_t StoredEnd() {
  std::string text = Settings().GetString(keys::GateLockedUntil, "");
  std::int64_t end = 0;
  auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), end);
  // The whole text must be a number: "12x" or an empty string counts as no lock.
  return error == std::errc() && rest == text.data() + text.size() ? end : 0;
}

}  // namespace

bool Locked() {
  std::int64_t end = StoredEnd();
  if (end == 0) return false;
  std::int64_t now = NowSeconds();
  // With an end of 1060, a clock at 1000 is locked (60 left), 1060 is over, and 990 is dropped
  // because 70 exceeds the limit.
  if (now < end && end - now <= kLockSeconds) return true;
  // Over, or not a lock this game set from the clock as it reads now.
  Settings().SetString(keys::GateLockedUntil, "");
  return false;
}

void Failed() {
  int failures = Settings().GetInt(keys::GateFailures, 0) + 1;
  if (failures < kTriesBeforeLock) {
    Settings().SetInt(keys::GateFailures, failures);
    return;
  }
  // The count restarts with the lock, so three fresh tries are available once it ends.
  Settings().SetInt(keys::GateFailures, 0);
  Settings().SetString(keys::GateLockedUntil, std::to_string(NowSeconds() + kLockSeconds));
  engine::Log::Debug("ParentalGate: " + std::to_string(kTriesBeforeLock) + " wrong tries; shut for " +
                     std::to_string(kLockSeconds) + " s");
}

void Passed() {
  if (Settings().GetInt(keys::GateFailures, 0) != 0) Settings().SetInt(keys::GateFailures, 0);
}

}  // namespace game::GateLock
