#include "engine/core/Random.h"

#include <random>

namespace engine::Random {
namespace {
std::mt19937_64& Engine() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}
}  // namespace

void Seed(std::uint64_t seed) { Engine().seed(seed); }

int Range(int a, int b) {
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(Engine());
}

float Range(float a, float b) {
  if (b <= a) return a;
  // uniform_real_distribution is half-open; nudging the bound keeps b reachable.
  return std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1.f))(Engine());
}

float Value() { return Range(0.f, 1.f); }
}  // namespace engine::Random
