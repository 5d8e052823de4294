#pragma once
// The one random source of the game.
// Integers come from [a, b) (b excluded), floats from [a, b]; Seed() makes
// every later draw repeatable, which is what a recorded run and its replay rely
// on: nothing in the engine or the game draws from anywhere else.
#include <cstdint>

namespace engine::Random {
void Seed(std::uint64_t seed);
// A seed from the machine's entropy, for a run that must say which it used.
std::uint64_t FreshSeed();
int Range(int a, int b);        // [a, b); returns a when b <= a
float Range(float a, float b);  // [a, b]
float Value();                  // [0, 1]
// How many values were drawn since the last Seed(): two runs that drew a
// different number have gone apart.
std::uint64_t Draws();
}  // namespace engine::Random
