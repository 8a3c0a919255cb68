#pragma once

// The random source of every randomized test, and the digits it draws.

#include <random>
#include <string>

// Seeded once per run from SORVEX_TEST_SEED when set, else from kDefaultTestSeed,
// so that a failure repeats; the seed is printed at the first draw.
constexpr unsigned long long kDefaultTestSeed = 20240611;
std::mt19937_64& testRandom();

// A uniform draw from low..high, inclusive, and one from 0..bound - 1 (bound >= 1).
int randomInt(int low, int high);
int randomBelow(int bound);

// `count` uniform random digits, the first and the last nonzero.
std::string randomDigits(int count);

// `count` digits, the first and the last nonzero, that reach what uniform digits
// almost never do: long runs of 0 and of 9 (whether a cut residual settles, a carry
// or a borrow runs far, a sum lands next to a power of ten) between stretches of
// uniform digits.
std::string runDigits(int count);

// A length of at most `most` digits (most >= 1) next to a boundary of the engine:
// a multiple of the nine digits of an int pass or a leaf limb, of the three or four
// digits of a transform coefficient, or a power of two, give or take one.
int lengthNearBoundary(int most);
