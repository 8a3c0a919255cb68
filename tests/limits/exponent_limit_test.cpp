// The exponent limit: results whose exponent would pass kMaxExponent (2 * 10^9) in
// magnitude are refused, those just within it accepted, and operands with exponents
// at the ends of the int range are refused without the bounds overflowing.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "limits_support.h"
#include "number/result_size.h"
#include "calculator/operand_checks.h"

namespace {

TEST(ExponentLimit, SumsProductsAndSquares)
{
    const Boundary boundaries[] = {
        // 9e(e) + 9e(e) = 1.8e(e+1).
        {"+ of 9e(e) and 9e(e)", 0, kMaxExponent,
         [](long long e) { return refuseSum(singleDigit(9, e), singleDigit(9, e)); },
         [](long long e) { return e + 1; }, kMaxExponent, fixedSlack(0)},
        // 1e(-e) + 1e(-e) = 2e(-e).
        {"+ of 1e(-e) and 1e(-e)", 0, INT_MAX,
         [](long long e) { return refuseSum(singleDigit(1, -e), singleDigit(1, -e)); },
         [](long long e) { return e; }, kMaxExponent, fixedSlack(0)},
        // 9e(e) x 9e(e) = 8.1e(2e+1).
        {"x of 9e(e) and 9e(e)", 0, kMaxExponent,
         [](long long e) { return refuseProduct(singleDigit(9, e), singleDigit(9, e)); },
         [](long long e) { return 2 * e + 1; }, kMaxExponent, fixedSlack(0)},
        // 1e(-e) x 1e(-e) = 1e(-2e).
        {"x of 1e(-e) and 1e(-e)", 0, kMaxExponent,
         [](long long e) { return refuseProduct(singleDigit(1, -e), singleDigit(1, -e)); },
         [](long long e) { return 2 * e; }, kMaxExponent, fixedSlack(0)},
        {"x^2 of 9e(e)", 0, kMaxExponent,
         [](long long e) { return refuseSquare(singleDigit(9, e)); },
         [](long long e) { return 2 * e + 1; }, kMaxExponent, fixedSlack(0)},
    };
    for (const Boundary& boundary : boundaries)
        expectBoundary(boundary);
}

TEST(ExponentLimit, Powers)
{
    const Boundary boundaries[] = {
        // (10^3)^n = 10^(3n), one digit.
        {"1e3^n", 2, 999999999,
         [](long long n) {
             return refusePower(singleDigit(1, 3), BigNumber(static_cast<int>(n)), effectivePrecision());
         },
         [](long long n) { return 3 * n; }, kMaxExponent, fixedSlack(0)},
        {"1e-3^n", 2, 999999999,
         [](long long n) {
             return refusePower(singleDigit(1, -3), BigNumber(static_cast<int>(n)), effectivePrecision());
         },
         [](long long n) { return 3 * n; }, kMaxExponent, fixedSlack(0)},
        // 1e1999999^n = 10^(1999999n).
        {"1e1999999^n", 2, 999999999,
         [](long long n) {
             return refusePower(singleDigit(1, 1999999), BigNumber(static_cast<int>(n)), effectivePrecision());
         },
         [](long long n) { return 1999999 * n; }, kMaxExponent, fixedSlack(0)},
        // (2e100)^n = 2^n x 10^(100n): exponent 100n + floor(n log10 2).
        {"2e100^n", 2, 999999999,
         [](long long n) {
             return refusePower(singleDigit(2, 100), BigNumber(static_cast<int>(n)), effectivePrecision());
         },
         [](long long n) { return 100 * n + powerDigits(2, n) - 1; }, kMaxExponent, fixedSlack(2)},
    };
    for (const Boundary& boundary : boundaries)
        expectBoundary(boundary);
}

void expectRefused(const char* refusal, const char* command)
{
    EXPECT_EQ(refusal ? refusal : "accepted", std::string("Result too large")) << command;
}

// Every check of a command that takes x, beside 1 where it takes two operands.
void expectEveryCommandRefuses(const BigNumber& x)
{
    const BigNumber one(1);
    expectRefused(refuseSum(x, one), "+");
    expectRefused(refuseSum(x, x), "+ of equal exponents");
    expectRefused(refuseProduct(x, one), "x");
    expectRefused(refuseSquare(x), "x^2");
    expectRefused(refuseQuotient(one, x, effectivePrecision()), "/");
    expectRefused(refuseQuotient(x, one, effectivePrecision()), "/ by 1");
    expectRefused(refuseReciprocal(x, effectivePrecision()), "1/n");
    expectRefused(refusePower(x, BigNumber(2), effectivePrecision()), "x^y");
    expectRefused(refusePower(x, BigNumber(-1), effectivePrecision()), "x^-1");
    expectRefused(refuseSquareRoot(x, effectivePrecision()), "x^(1/2)");
    expectRefused(refuseRoot(x, BigNumber(3), effectivePrecision()), "x^(1/3)");
    expectRefused(refuseRoot(x, BigNumber(-999999999), effectivePrecision()), "x^(1/-999999999)");
    const BigNumber values[] = {x, one};
    expectRefused(refuseAverage(values, 2), "Avg");
    expectRefused(refuseStandardDeviation(values, 2, effectivePrecision()), "stddev");
}

// Exponents no command makes (the checks stop every result at 2 * 10^9), set in the
// fields, on one digit and on a hundred: the bounds are worked out in 64 bits, so none
// of them wraps round into an acceptance.
TEST(ExponentLimit, OperandsAtTheEndsOfTheIntRangeAreRefused)
{
    PrecisionScope precision(1024);
    const int extremes[] = {INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1, 2000000001, -2000000001};
    const long long lengths[] = {1, 100};
    for (int e : extremes) {
        for (long long length : lengths) {
            SCOPED_TRACE("exponent " + std::to_string(e) + ", " + std::to_string(length) + " digits");
            expectEveryCommandRefuses(longNumber(5, length, e));
        }
    }
}

}  // namespace
