#pragma once
// The one random source of the game. Integers come from [a, b) (b excluded),
// floats from [a, b]; Seed() makes every later draw repeatable.
#include <cstdint>

namespace engine::Random {
void Seed(std::uint64_t seed);
int Range(int a, int b);        // [a, b); returns a when b <= a
float Range(float a, float b);  // [a, b]
float Value();                  // [0, 1]
}  // namespace engine::Random
