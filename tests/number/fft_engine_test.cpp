// The convolution engine: transform sizes, growth, the sums it returns, and
// the checks that keep every product exact.

#include <gtest/gtest.h>

#include <vector>

#include "decimal_reference.h"
#include "fft/fft_engine.h"
#include "fft/residue_check.h"
#include "number/big_number.h"

namespace {

std::vector<double> digitsOf(const std::string& text)
{
    std::vector<double> digits;
    for (char c : text) {
        digits.push_back(c - '0');
    }
    return digits;
}

// Convolution sums digit by digit, the engine's layout: out[0] = 0.
std::vector<double> schoolbookSums(const std::vector<double>& x, const std::vector<double>& y)
{
    // The product of x[i] and y[l] lands at index i + l + 1, leaving index 0 at zero: "12" × "34"
    // gives 3, 1×4 + 2×3 = 10 and 8, that is {0, 3, 10, 8}.
    std::vector<double> sums(x.size() + y.size(), 0.0);
    for (size_t i = 0; i < x.size(); ++i) {
        for (size_t l = 0; l < y.size(); ++l) {
            sums[i + l + 1] += x[i] * y[l];
        }
    }
    return sums;
}

std::vector<double> engineSums(FftEngine& engine, const std::vector<double>& x, const std::vector<double>& y)
{
    // The engine returns a new[] array of x + y sums, which the caller copies and frees.
    double* out = engine.convolve(x.data(), static_cast<int>(x.size()), y.data(), static_cast<int>(y.size()));
    std::vector<double> sums(out, out + x.size() + y.size());
    delete[] out;
    return sums;
}

std::vector<double> engineSquareSums(FftEngine& engine, const std::vector<double>& x)
{
    double* out = engine.convolveSelf(x.data(), static_cast<int>(x.size()));
    // A square gives twice the operand's length in sums.
    std::vector<double> sums(out, out + 2 * x.size());
    delete[] out;
    return sums;
}

// For tests that change g_fft's rounding margin: puts it back afterwards.
class EngineMargin : public ::testing::Test {
protected:
    // TearDown runs even after a failed expectation, so a forced margin never leaks into later
    // tests that share g_fft.
    void TearDown() override { g_fft.roundingMargin = kRoundingMargin; }
};

int randomBelow(int bound)
{
    // Gives a value in [0, bound); bound must be positive.
    return static_cast<int>(testRandom()() % static_cast<unsigned long long>(bound));
}

}  // namespace

TEST(FftEngine, TransformLengthIsTheSmallestPowerOfTwoThatHoldsTheProduct)
{
    struct Case {
        long long count;
        int points;
    };
    const Case cases[] = {
        {1, 2}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {6, 8}, {8, 8}, {9, 16},
        {1048576, 1048576}, {1048577, 2097152}, {4194304, 4194304},
    };
    // Each count maps to the smallest power of two at or above it, with 2 as the least: 5 gives 8,
    // and 1048577 gives 2097152.
    for (const Case& c : cases) {
        EXPECT_EQ(transformPoints(c.count), c.points) << c.count;
    }
}

TEST(FftEngine, SumsOfSmallOperandsMatchTheirDefinition)
{
    struct Case {
        const char* x;
        const char* y;
        std::vector<double> sums;
    };
    const Case cases[] = {
        {"9", "9", {0, 81}},
        {"99", "99", {0, 81, 162, 81}},
        {"12", "34", {0, 3, 10, 8}},        // a = 4
        {"123", "45", {0, 4, 13, 22, 15}},  // a = 8
        {"0", "987", {0, 0, 0, 0}},
        {"5", "1", {0, 5}},
    };
    FftEngine engine(kStartPoints);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " * " + c.y);
        EXPECT_EQ(engineSums(engine, digitsOf(c.x), digitsOf(c.y)), c.sums);
        // Swapping the operands must not change the sums.
        EXPECT_EQ(engineSums(engine, digitsOf(c.y), digitsOf(c.x)), c.sums);
    }
    EXPECT_EQ(engineSquareSums(engine, digitsOf("9")), (std::vector<double>{0, 81}));         // b = 2
    EXPECT_EQ(engineSquareSums(engine, digitsOf("123")), (std::vector<double>{0, 1, 4, 10, 12, 9}));  // b = 8
    // No fallback counted: the normal transform passed its checks on all of these.
    EXPECT_EQ(engine.exactFallbacks, 0);
}

TEST(FftEngine, RandomSumsMatchSchoolbookAtEveryTransformLength)
{
    FftEngine engine(kStartPoints);
    for (int trial = 0; trial < 200; ++trial) {
        // The first 100 trials use operands of up to 12 digits and the rest up to 700, so several
        // transform lengths are exercised.
        std::vector<double> x = digitsOf(randomDigits(1 + randomBelow(trial < 100 ? 12 : 700)));
        std::vector<double> y = digitsOf(randomDigits(1 + randomBelow(trial < 100 ? 12 : 700)));
        EXPECT_EQ(engineSums(engine, x, y), schoolbookSums(x, y)) << trial;
        EXPECT_EQ(engineSquareSums(engine, x), schoolbookSums(x, x)) << trial;
    }
}

TEST(FftEngine, GrowsPastItsStartingSizeAndKeepsWorkingForSmallProducts)
{
    FftEngine engine(kStartPoints);
    const std::vector<double> one = {1};
    const std::vector<double> longest = digitsOf(randomDigits(1048575));
    // Multiplying by 1 gives 1048576 sums, which needs 1048576 points; after the leading zero is
    // dropped, the sums are the long operand's digits.
    std::vector<double> sums = engineSums(engine, one, longest);
    EXPECT_EQ(engine.size, 1048576);
    sums.erase(sums.begin());
    EXPECT_EQ(sums, longest);

    const std::vector<double> longer = digitsOf(randomDigits(1048576));
    // One digit more needs twice the points, so the engine grows again.
    sums = engineSums(engine, one, longer);
    EXPECT_EQ(engine.size, 2097152);
    sums.erase(sums.begin());
    EXPECT_EQ(sums, longer);

    // Once grown, the engine still gives exact small products, and its size stays at the largest
    // reached.
    EXPECT_EQ(engineSums(engine, digitsOf("99"), digitsOf("99")), (std::vector<double>{0, 81, 162, 81}));
    const std::vector<double> x = digitsOf(randomDigits(1000));
    const std::vector<double> y = digitsOf(randomDigits(900));
    EXPECT_EQ(engineSums(engine, x, y), schoolbookSums(x, y));
    EXPECT_EQ(engine.size, 2097152);
    EXPECT_EQ(engine.exactFallbacks, 0);
}

// With a margin no result can meet, every convolution is remade by the exact
// path, and the products are still exact to the last digit.
TEST_F(EngineMargin, ForcedExactPathGivesExactProducts)
{
    // A margin of -1 cannot be met, so 20 trials of two calls each count at least 40 fallbacks.
    g_fft.roundingMargin = -1.0;
    const long long before = g_fft.exactFallbacks;
    for (int trial = 0; trial < 20; ++trial) {
        std::vector<double> x = digitsOf(randomDigits(1 + randomBelow(2500)));
        std::vector<double> y = digitsOf(randomDigits(1 + randomBelow(2500)));
        EXPECT_EQ(engineSums(g_fft, x, y), schoolbookSums(x, y)) << trial;
        EXPECT_EQ(engineSquareSums(g_fft, x), schoolbookSums(x, x)) << trial;
    }
    EXPECT_GE(g_fft.exactFallbacks, before + 40);

    // A whole multiplication through times is then compared with GMP, so the steps that follow the
    // sums are checked as well.
    BigNumber a = randomNumber(4000, 3);
    BigNumber b = randomNumber(3000, -9);
    Integer x;
    Integer y;
    scaledInteger(a, lastPower(a), x.value);
    scaledInteger(b, lastPower(b), y.value);
    mpz_mul(x.value, x.value, y.value);
    EXPECT_EQ(valueOf(a.times(b)), valueOf(x.value, lastPower(a) + lastPower(b)));
}

// A margin below the error of long transforms but above that of short ones:
// long products are remade from pieces that pass on their own.
TEST_F(EngineMargin, TightMarginSplitsLongProductsIntoExactPieces)
{
    g_fft.roundingMargin = 1e-12;
    const long long before = g_fft.exactFallbacks;
    const std::vector<double> x = digitsOf(randomDigits(20000));
    const std::vector<double> y = digitsOf(randomDigits(15000));
    EXPECT_EQ(engineSums(g_fft, x, y), schoolbookSums(x, y));
    // At least one long transform must have failed the margin and been remade.
    EXPECT_GT(g_fft.exactFallbacks, before);
}

TEST(ResidueCheck, AcceptsTrueSumsAndCatchesAnyWrongOne)
{
    const std::vector<double> x = digitsOf(randomDigits(300));
    const std::vector<double> y = digitsOf(randomDigits(200));
    std::vector<double> sums = schoolbookSums(x, y);
    const int count = static_cast<int>(sums.size());
    EXPECT_TRUE(residueMatches(x.data(), 300, y.data(), 200, sums.data(), count));
    // The first, second, a middle and the last position are each changed by +1, -1 and 1e6; every
    // change must be rejected.
    for (int position : {0, 1, 250, count - 1}) {
        for (double change : {1.0, -1.0, 1e6}) {
            std::vector<double> wrong = sums;
            wrong[position] += change;
            EXPECT_FALSE(residueMatches(x.data(), 300, y.data(), 200, wrong.data(), count))
                << position << " " << change;
        }
    }
    std::vector<double> swapped = sums;
    std::swap(swapped[10], swapped[11]);
    // Swapping two sums keeps their total, so the check must tell positions apart; it passes only
    // when the two values are equal and the array is therefore unchanged.
    EXPECT_EQ(residueMatches(x.data(), 300, y.data(), 200, swapped.data(), count), sums[10] == sums[11]);
}
