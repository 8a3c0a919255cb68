// Operands that once sent the iterations astray: leading zero digits, even
// roots of negative numbers, negative precisions, orders so high that the
// double start leaves the range of a double. Each must end, with the value
// documented for it.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "number/big_number.h"
#include "number/newton_schedule.h"
#include "number/newton_start.h"
#include "precision_support.h"

namespace {

// 0 + 2e-18 as addition leaves it: nineteen digits, the first eighteen zeros.
BigNumber untrimmedSum()
{
    const BigNumber sum = BigNumber(0).plus(decimal("2e-18"));
    EXPECT_EQ(sum.digits[0], 0.0);
    EXPECT_EQ(sum.length, 19);
    return sum;
}

TEST(HardOperands, LeadingZerosAreReadAsTheTrimmedNumber)
{
    PrecisionScope precision(1024);
    const BigNumber sum = untrimmedSum();
    const BigNumber trimmed = decimal("2e-18");
    EXPECT_EQ(plainText(sum.squareRoot(effectivePrecision())), plainText(trimmed.squareRoot(effectivePrecision())));
    EXPECT_EQ(plainText(sum.nthRoot(3, effectivePrecision())), plainText(trimmed.nthRoot(3, effectivePrecision())));
    EXPECT_EQ(plainText(sum.nthRoot(-5, effectivePrecision())), plainText(trimmed.nthRoot(-5, effectivePrecision())));
    EXPECT_EQ(plainText(sum.reciprocal(effectivePrecision())), plainText(trimmed.reciprocal(effectivePrecision())));
    EXPECT_EQ(plainText(BigNumber(0).plus(decimal("1e-18")).squareRoot(effectivePrecision())), ".000000001");
}

// An even root of a negative number is the root of its magnitude; an odd
// root keeps the sign.
TEST(HardOperands, EvenRootsOfNegativeNumbersTakeTheMagnitude)
{
    PrecisionScope precision(200);
    const struct {
        const char* operand;
        int order;
    } cases[] = {{"-2", 2}, {"-4", 2}, {"-16", 4}, {"-3.7", 6}, {"-2", -2}, {"-.0009", -4}, {"-7e-31", 2}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.operand) + " order " + std::to_string(row.order));
        BigNumber magnitude = decimal(row.operand);
        magnitude.negative = 0;
        EXPECT_EQ(plainText(decimal(row.operand).nthRoot(row.order, effectivePrecision())),
                  plainText(magnitude.nthRoot(row.order, effectivePrecision())));
    }
    EXPECT_EQ(plainText(decimal("-16").nthRoot(4, effectivePrecision())), "2");
    EXPECT_EQ(plainText(decimal("-2").squareRoot(effectivePrecision())),
              plainText(decimal("2").squareRoot(effectivePrecision())));
    EXPECT_EQ(plainText(decimal("-32").nthRoot(5, effectivePrecision())), "-2");
}

// A negative g_precision works exactly as 0, down to the most negative int.
TEST(HardOperands, NegativePrecisionActsAsZero)
{
    const auto results = [] {
        return plainText(decimal("7").reciprocal(effectivePrecision())) + " " +
            plainText(decimal("3").squareRoot(effectivePrecision())) + " " +
            plainText(decimal("5").nthRoot(3, effectivePrecision())) + " " +
            plainText(decimal(".3").nthRoot(-5, effectivePrecision())) + " " +
            plainText(decimal("2").dividedBy(decimal("7"), effectivePrecision())) + " " +
            plainText(decimal("3").integerPower(-3, effectivePrecision()));
    };
    std::string atZero;
    {
        PrecisionScope precision(0);
        atZero = results();
    }
    for (const int negative : {-1, -2, -1000, INT_MIN}) {
        SCOPED_TRACE(negative);
        PrecisionScope precision(negative);
        EXPECT_EQ(results(), atZero);
    }
}

// For x = 2e309 and order 310 the start's mantissa would be 2 x 10^309,
// beyond a double, and the start would come out as zero (an endless
// iteration). Its ten digits must still be those of x^(-1/k).
TEST(HardOperands, HighOrdersOfLargeNumbersStartWithinRange)
{
    const struct {
        const char* operand;
        int order;
    } cases[] = {{"2e309", 310}, {"9.99e400", 401}, {"3e307", 308}, {"5e1000", 1999}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.operand) + " order " + std::to_string(row.order));
        const BigNumber x = decimal(row.operand);
        Real exact(bitsFor(100));
        setReal(exact.get(), x);
        mpfr_rootn_ui(exact.get(), exact.get(), static_cast<unsigned long>(row.order), MPFR_RNDN);
        mpfr_ui_div(exact.get(), 1, exact.get(), MPFR_RNDN);
        EXPECT_TRUE(withinRelative(inverseRootStart(x, row.order, false), exact.get(), 8));
    }
}

// Quadratic convergence from ten digits to P needs about log2(P / 10) passes.
// Two things once made it linear, a few digits a pass: a step factor 1/k of
// only g_precision digits when the target is far longer (a long or large
// operand at a small precision), and a start short by many powers of ten (a
// high order of a number with a large negative exponent).
TEST(HardOperands, RootsConvergeQuadratically)
{
    const struct {
        const char* operand;
        int order;
        int precision;
    } cases[] = {
        {"2e3000", 3, 0},
        {"7e-2000", -5, 20},
        {"1e-99", 100, 10},
        {"3.3e-58", 29, 100},
        {"4e-7", 7, 1024},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.operand) + " order " + std::to_string(row.order) + " at " +
                     std::to_string(row.precision));
        PrecisionScope precision(row.precision);
        const BigNumber x = decimal(row.operand);
        const int target = row.precision + x.length + (x.exponent < 0 ? -x.exponent : x.exponent) + 1;
        const NewtonResult root = rootIteration(x, row.order, effectivePrecision());
        EXPECT_LE(root.residuals, static_cast<int>(std::ceil(std::log2(target / 10.0))) + 3);
        Real exact(bitsFor(target + 40));
        setReal(exact.get(), x);
        mpfr_rootn_ui(exact.get(), exact.get(), static_cast<unsigned long>(std::abs(row.order)), MPFR_RNDN);
        if (row.order < 0) {
            mpfr_ui_div(exact.get(), 1, exact.get(), MPFR_RNDN);
        }
        EXPECT_TRUE(withinRelative(root.value, exact.get(), target - 3));
    }
}

// The statistics of the worked examples against their true values: the
// average is cut 1024 places after the sum, so the square root of the
// variance agrees to about 1020 digits.
TEST(HardOperands, StatisticsAgreeWithMpfr)
{
    PrecisionScope precision(1024);
    const struct {
        std::initializer_list<const char*> values;
        long numerator;
        long denominator;
    } cases[] = {
        {{"2", "4", "4", "4", "5", "5", "7", "9"}, 32, 7},
        {{"1", "3"}, 2, 1},
        {{"1", "1", "2"}, 1, 3},
        {{"-1.5", "2.25", "1e-3", "-4"}, 82694003, 12000000},
    };
    for (const auto& row : cases) {
        std::vector<BigNumber> values;
        for (const char* text : row.values) {
            values.push_back(decimal(text));
        }
        SCOPED_TRACE(row.numerator);
        Real exact(bitsFor(1100));
        mpfr_set_si(exact.get(), row.numerator, MPFR_RNDN);
        mpfr_div_si(exact.get(), exact.get(), row.denominator, MPFR_RNDN);
        mpfr_sqrt(exact.get(), exact.get(), MPFR_RNDN);
        EXPECT_TRUE(
            withinRelative(standardDeviation(values.data(), static_cast<int>(values.size()), effectivePrecision()),
                           exact.get(), 1020));
    }
}

TEST(HardOperands, StatisticsOfTooFewValuesAreZero)
{
    const BigNumber one[] = {decimal("5")};
    EXPECT_EQ(plainText(standardDeviation(one, 1, effectivePrecision())), "0");
    EXPECT_EQ(plainText(standardDeviation(one, 0, effectivePrecision())), "0");
    EXPECT_EQ(plainText(average(one, 0)), "0");
    EXPECT_EQ(plainText(sum(one, 0)), "0");
    EXPECT_EQ(plainText(average(one, 1)), "5");
}

}  // namespace
