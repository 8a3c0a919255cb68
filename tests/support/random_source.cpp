#include "support/random_source.h"

#include <cstdlib>
#include <iostream>

std::mt19937_64& testRandom()
{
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

std::string randomDigits(int count)
{
    std::string digits(static_cast<std::size_t>(count), '0');
    for (int i = 0; i < count; ++i) {
        const bool end = i == 0 || i == count - 1;
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + randomInt(end ? 1 : 0, 9));
    }
    return digits;
}
