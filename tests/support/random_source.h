#pragma once

// The random source of every randomized test, and the digits it draws.

#include <random>
#include <string>

// Seeded once per run from SORVEX_TEST_SEED when set, else from kDefaultTestSeed,
// so that a failure repeats; the seed is printed at the first draw.
constexpr unsigned long long kDefaultTestSeed = 20240611;
std::mt19937_64& testRandom();

// A uniform draw from low..high, inclusive.
int randomInt(int low, int high);

// `count` uniform random digits, the first and the last nonzero.
std::string randomDigits(int count);
