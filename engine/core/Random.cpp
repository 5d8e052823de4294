/*
 * Draws every value from one 64-bit Mersenne Twister, made at first use with a fresh seed, so a
 * run is repeatable only once Seed() has been called.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::Random {
namespace {
struct Source {
  std::mt19937_64 engine{FreshSeed()};
  std::uint64_t draws = 0;
};
Source& Get() {
  static Source source;
  return source;
}
}  // namespace

std::uint64_t FreshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

void Seed(std::uint64_t seed) {
  Get().engine.seed(seed);
  Get().draws = 0;
}

int Range(int a, int b) {
  // An empty range takes nothing from the generator and is not counted as a draw.
  if (b <= a) return a;
  ++Get().draws;
  // This distribution includes both bounds, hence b - 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(a, b - 1)(Get().engine);
}

float Range(float a, float b) {
  if (b <= a) return a;
  ++Get().draws;
  // uniform_real_distribution is half-open; nudging the bound keeps b reachable.
  return std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1.f))(Get().engine);
}

float Value() { return Range(0.f, 1.f); }

std::uint64_t Draws() { return Get().draws; }
}  // namespace engine::Random
