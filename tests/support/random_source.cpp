/*
 * Draws all test randomness from one lazily seeded Mersenne Twister and shapes the draws into
 * digit strings and lengths. Every draw goes through randomInt, so a seed repeats a run's values
 * only when the tests draw in the same order.
 */
#include "support/random_source.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

std::mt19937_64& testRandom()
{
    // The static initializer runs once, at the first call, so the seed is read and printed once
    // per run.
    static std::mt19937_64 random = [] {
        const char* text = std::getenv("SORVEX_TEST_SEED");
        const unsigned long long seed = text ? std::strtoull(text, nullptr, 10) : kDefaultTestSeed;
        std::cout << "random seed " << seed << " (set SORVEX_TEST_SEED to change)\n";
        return std::mt19937_64(seed);
    }();
    return random;
}

int randomInt(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(testRandom());
}

int randomBelow(int bound)
{
    return randomInt(0, bound - 1);
}

std::string randomDigits(int count)
{
    std::string digits(static_cast<std::size_t>(count), '0');
    for (int i = 0; i < count; ++i) {
        const bool end = i == 0 || i == count - 1;
        // The ends draw from 1..9, so with a count of 1 the single digit is nonzero.
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + randomInt(end ? 1 : 0, 9));
    }
    return digits;
}

std::string runDigits(int count)
{
    std::string digits;
    while (static_cast<int>(digits.size()) < count) {
        // One run in three is short (1..8 digits), the rest 10..400. The last run may overshoot
        // count, which the resize below cuts back.
        const int run = randomInt(1, 3) == 1 ? randomInt(1, 8) : randomInt(10, 400);
        const int kind = randomInt(0, 2);  // uniform, zeros, nines
        for (int i = 0; i < run; ++i)
            digits += kind == 0 ? static_cast<char>('0' + randomInt(0, 9)) : kind == 1 ? '0' : '9';
    }
    digits.resize(static_cast<std::size_t>(count));
    // These are written after the resize, so count must be at least 1, and they override whatever
    // run ended at either end.
    digits.front() = static_cast<char>('0' + randomInt(1, 9));
    digits.back() = static_cast<char>('0' + randomInt(1, 9));
    return digits;
}

int lengthNearBoundary(int most)
{
    const int units[] = {9, 3, 4};
    int highestPower = 0;  // of two, at most `most`, so that few draws pile up at `most`
    // Stops at the largest power of two not above most: most = 100 gives 6, since 64 <= 100 < 128.
    while (highestPower < 30 && (2LL << highestPower) <= most)
        ++highestPower;
    long long boundary = 1LL << randomInt(0, highestPower);
    if (randomInt(0, 1) == 0) {
        const int unit = units[randomInt(0, 2)];
        // Half the draws take a multiple of 9, 3 or 4 instead, with at most 2000 multiples; unit 9
        // with most = 100 gives 9..99.
        boundary = static_cast<long long>(unit) * randomInt(1, std::max(1, std::min(2000, most / unit)));
    }
    const long long length = boundary + randomInt(-1, 1);
    // The step of one either way can leave the range, so the length is clamped to 1..most.
    return static_cast<int>(length < 1 ? 1 : length > most ? most : length);
}
