/*
 * Tests randomNumber(effectivePrecision()), which returns a non-negative integer of at most
 * precision digits. The tests check its form, that zero or negative precision gives the zero form,
 * and its seeding. It seeds from the time at a run's first call, then only continues std::rand.
 * g_precision is global, so each test sets it, and TearDown restores 1024.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "generators/generators.h"
#include "number/settings.h"

namespace {

std::vector<double> digitsOf(const BigNumber& number)
{
    return std::vector<double>(number.digits, number.digits + number.length);
}

// The trimmed integer that these draws, most significant first, make.
std::vector<double> trimmedDraws(unsigned seed, int count, int* exponent)
{
    // Example: draws 0, 3, 5, 0 give lead = 1; the trailing 0 is dropped and then the leading 0,
    // leaving 3, 5 with exponent 4 - 1 - 1 = 2, the integer 350.
    std::srand(seed);
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(std::rand() % 10);
    }
    int lead = 0;
    while (lead < count && draws[lead] == 0) {
        ++lead;
    }
    while (!draws.empty() && draws.back() == 0) {
        draws.pop_back();
    }
    // The min keeps the erase inside the vector when popping the trailing zeros has already
    // shortened it.
    draws.erase(draws.begin(), draws.begin() + std::min(lead, static_cast<int>(draws.size())));
    *exponent = count - 1 - lead;
    return draws;
}

class RandomNumberTest : public ::testing::Test {
protected:
    // Restored after each test, because g_precision outlives the test and later tests read it.
    void TearDown() override { g_precision = 1024; }
};

TEST_F(RandomNumberTest, ATrimmedIntegerOfAtMostPrecisionDigits)
{
    for (int precision : {1, 2, 3, 10, 1024, 5000}) {
        g_precision = precision;
        for (int draw = 0; draw < 20; ++draw) {
            BigNumber number = randomNumber(effectivePrecision());
            SCOPED_TRACE("precision " + std::to_string(precision));
            EXPECT_EQ(number.negative, 0);
            if (number.digits[0] == 0) {  // the zero form
                EXPECT_EQ(number.length, 1);
                EXPECT_EQ(number.exponent, 0);
                continue;
            }
            // At most precision digits means the leading digit sits at exponent precision - 1 or
            // below.
            EXPECT_LE(number.exponent, precision - 1);
            EXPECT_LE(number.length, number.exponent + 1);  // no digit after the point
            EXPECT_NE(number.digits[number.length - 1], 0);
            for (double digit : digitsOf(number)) {
                ASSERT_TRUE(digit >= 0 && digit <= 9 && digit == static_cast<int>(digit));
            }
        }
    }
}

TEST_F(RandomNumberTest, ZeroPrecisionAndNegativeGiveZero)
{
    for (int precision : {0, -1, -1024}) {
        g_precision = precision;
        BigNumber number = randomNumber(effectivePrecision());
        EXPECT_EQ(digitsOf(number), std::vector<double>{0});
        EXPECT_EQ(number.exponent, 0);
        EXPECT_EQ(number.negative, 0);
    }
}

TEST_F(RandomNumberTest, ASecondCallDrawsAnotherNumber)
{
    g_precision = 1024;
    BigNumber first = randomNumber(effectivePrecision());
    BigNumber second = randomNumber(effectivePrecision());
    EXPECT_TRUE(digitsOf(first) != digitsOf(second) || first.exponent != second.exponent);
}

// After the run's first call the generator is not seeded again: reseeded by
// hand, the next number is that seed's draws modulo 10, most significant first.
TEST_F(RandomNumberTest, LaterCallsContinueTheGeneratorsSequence)
{
    g_precision = 10;
    // This first call uses up the run's one time seed, so the std::srand below is not overwritten.
    randomNumber(effectivePrecision());
    for (unsigned seed : {1u, 12345u}) {
        std::srand(seed);
        g_precision = 1024;
        BigNumber number = randomNumber(effectivePrecision());
        int exponent = 0;
        EXPECT_EQ(digitsOf(number), trimmedDraws(seed, 1024, &exponent));
        EXPECT_EQ(number.exponent, exponent);
    }
}

// A fresh run (a new process) seeds with the time in seconds at its first call.
TEST_F(RandomNumberTest, TheFirstCallOfARunSeedsWithTheTime)
{
    // With the threadsafe style, the child re-runs the test binary, so it is a fresh process in
    // which randomNumber has not yet been called.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto firstCallUsesTheTime = []() {
        g_precision = 200;
        long long before = std::time(nullptr);
        BigNumber number = randomNumber(effectivePrecision());
        long long after = std::time(nullptr);
        // The clock may tick during the call, so every second from before to after is tried as the
        // seed.
        for (long long seconds = before; seconds <= after; ++seconds) {
            int exponent = 0;
            std::vector<double> expected = trimmedDraws(static_cast<unsigned>(seconds), 200, &exponent);
            if (digitsOf(number) == expected && number.exponent == exponent) {
                // The exit code tells the parent whether a time seed reproduced the number; 928
                // expects 0.
                std::exit(0);
            }
        }
        std::exit(1);
    };
    EXPECT_EXIT(firstCallUsesTheTime(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
