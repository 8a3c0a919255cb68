// The iterative operations at the largest precision, 10^7 digits. Reciprocals,
// quotients, negative powers and roots aim at no more than
// kMaxTargetDigits (P = g + n + |e| + 1) and build no number beyond kMaxDigits: the
// first operands past either limit are refused, and those just within accepted.
// pi, e and Rand are accepted at that precision. The work is counted as
// limits_support.h says, from the iteration the program runs.

#include <gtest/gtest.h>

#include <algorithm>

#include "limits_support.h"
#include "number/result_size.h"
#include "number/settings.h"
#include "calculator/operand_checks.h"

namespace {

constexpr long long kPrecision = kMaxPrecision;  // digits

// The guard digits of the cuts and the rounding: the checks allow a few dozen digits
// more per estimate than the 2P the test counts.
constexpr long long kGuardSlack = 64;  // digits

// What the check of a root allows beyond the test's count: the iteration that makes
// c may end on an exact estimate, kept whole at about twice the digits of a rounded
// one, and each of the k estimates in the residual would carry it.
long long rootSlack(long long precision, long long k, long long digits, long long exponent)
{
    const long long target = targetDigits(precision, digits, exponent);
    return k * (stepFactorDigits(precision, k, target) + kGuardSlack);
}

// The root of order -k of 2: the root x*y^(k-1) of (k - 1)(P - 1) + 1 digits, y
// rounded to P - 1 digits, at the exponent 0, and its reciprocal.
long long rootOfTwoDigits(long long precision, long long k)
{
    return (k - 1) * (targetDigits(precision, 1, 0) - 1) + 1;
}

long long negativeRootWork(long long precision, long long k)
{
    return std::max(rootWork(precision, k, 1, 0), reciprocalWork(precision, rootOfTwoDigits(precision, k), 0));
}

BigNumber integerOf(long long digits)
{
    return longNumber(9, digits, digits - 1);
}

class PrecisionLimit : public ::testing::Test {
protected:
    PrecisionScope precision{kMaxPrecision};
};

TEST_F(PrecisionLimit, ReciprocalsAndQuotients)
{
    const long long targetOfSeven = targetDigits(kPrecision, 1, 0);
    const Boundary boundaries[] = {
        {"1/n of 3e(e)", 0, kMaxExponent,
         [](long long e) { return refuseReciprocal(singleDigit(3, e), effectivePrecision()); },
         [](long long e) { return targetDigits(kPrecision, 1, e); }, kMaxTargetDigits, fixedSlack(0),
         [](long long e) { return reciprocalWork(kPrecision, 1, e); }},
        {"1/n of 3e(-e)", 0, kMaxExponent,
         [](long long e) { return refuseReciprocal(singleDigit(3, -e), effectivePrecision()); },
         [](long long e) { return targetDigits(kPrecision, 1, e); }, kMaxTargetDigits, fixedSlack(0),
         [](long long e) { return reciprocalWork(kPrecision, 1, e); }},
        {"1/n of an n-digit integer", 1, kMaxDigits,
         [](long long n) { return refuseReciprocal(integerOf(n), effectivePrecision()); },
         [](long long n) { return targetDigits(kPrecision, n, n - 1); }, kMaxTargetDigits, fixedSlack(0),
         [](long long n) { return reciprocalWork(kPrecision, n, n - 1); }},
        {"/ of 7 by an n-digit integer", 1, kMaxDigits,
         [](long long n) { return refuseQuotient(BigNumber(7), integerOf(n), effectivePrecision()); },
         [](long long n) { return targetDigits(kPrecision, n, n - 1); }, kMaxTargetDigits, fixedSlack(0),
         [](long long n) { return reciprocalWork(kPrecision, n, n - 1); }},
        // The quotient is the dividend's n digits times the P - 1 of 1/7. The check
        // cannot tell an inexact reciprocal from an exact one, which keeps its whole
        // estimate of up to 2P digits, so it allows P digits more.
        {"/ of an n-digit integer by 7", 1, kMaxDigits,
         [](long long n) { return refuseQuotient(integerOf(n), BigNumber(7), effectivePrecision()); },
         [targetOfSeven](long long n) { return std::max(reciprocalWork(kPrecision, 1, 0), n + targetOfSeven - 1); },
         kMaxDigits, fixedSlack(targetOfSeven + kGuardSlack)},
    };
    for (const Boundary& boundary : boundaries)
        expectBoundary(boundary);
}

// base^-n is the reciprocal of base^n, an integer of D digits at the exponent D - 1.
// The check bounds D and the exponent by logarithms rounded up, a digit above each.
TEST_F(PrecisionLimit, NegativePowers)
{
    constexpr long long kLogarithmSlack = 4;  // digits
    const long long bases[] = {2, 3, 9};
    for (long long base : bases) {
        const Boundary boundary = {"base^-n",
                                   2,
                                   999999999,
                                   [base](long long n) {
                                       return refusePower(BigNumber(static_cast<int>(base)),
                                                          BigNumber(static_cast<int>(-n)), effectivePrecision());
                                   },
                                   [base](long long n) {
                                       const long long digits = powerDigits(base, n);
                                       return targetDigits(kPrecision, digits, digits - 1);
                                   },
                                   kMaxTargetDigits,
                                   fixedSlack(kLogarithmSlack),
                                   [base](long long n) {
                                       const long long digits = powerDigits(base, n);
                                       return reciprocalWork(kPrecision, digits, digits - 1);
                                   }};
        SCOPED_TRACE(base);
        expectBoundary(boundary);
    }
}

TEST_F(PrecisionLimit, SquareRoots)
{
    const Boundary boundaries[] = {
        {"x^(1/2) of 2e(e)", 0, kMaxExponent,
         [](long long e) { return refuseSquareRoot(singleDigit(2, e), effectivePrecision()); },
         [](long long e) { return targetDigits(kPrecision, 1, e); }, kMaxTargetDigits, fixedSlack(0),
         [](long long e) { return rootWork(kPrecision, 2, 1, e); }},
        {"x^(1/2) of 2e(-e)", 0, kMaxExponent,
         [](long long e) { return refuseSquareRoot(singleDigit(2, -e), effectivePrecision()); },
         [](long long e) { return targetDigits(kPrecision, 1, e); }, kMaxTargetDigits, fixedSlack(0),
         [](long long e) { return rootWork(kPrecision, 2, 1, e); }},
        {"x^(1/2) of an n-digit integer", 1, kMaxDigits,
         [](long long n) { return refuseSquareRoot(integerOf(n), effectivePrecision()); },
         [](long long n) { return targetDigits(kPrecision, n, n - 1); }, kMaxTargetDigits, fixedSlack(0),
         [](long long n) { return rootWork(kPrecision, 2, n, n - 1); }},
        {"x^(1/y) of 2e(e) with y = 2", 0, kMaxExponent,
         [](long long e) { return refuseRoot(singleDigit(2, e), BigNumber(2), effectivePrecision()); },
         [](long long e) { return targetDigits(kPrecision, 1, e); }, kMaxTargetDigits, fixedSlack(0),
         [](long long e) { return rootWork(kPrecision, 2, 1, e); }},
    };
    for (const Boundary& boundary : boundaries)
        expectBoundary(boundary);
}

// Roots of order 3 and more build k estimates into each residual, and reach the digit
// limit before their target reaches kMaxTargetDigits: the cube root of 2 already at a
// precision of about 4.2 x 10^6. So their boundaries are drawn at
// a quarter of the largest precision, and the precision's own for the cube root of 2.
// A negative order adds the reciprocal of the root, whose target grows with the root's
// (k - 1)P digits.
TEST_F(PrecisionLimit, RootsOfHigherOrder)
{
    constexpr long long kRootPrecision = kMaxPrecision / 4;  // digits
    const PrecisionScope lower{static_cast<int>(kRootPrecision)};
    const Boundary boundaries[] = {
        {"x^(1/y) of 2e(e) with y = 3", 0, kMaxExponent,
         [](long long e) { return refuseRoot(singleDigit(2, e), BigNumber(3), effectivePrecision()); },
         [](long long e) { return rootWork(kRootPrecision, 3, 1, e); }, kMaxDigits,
         [](long long e) { return rootSlack(kRootPrecision, 3, 1, e); }},
        {"x^(1/y) of an n-digit integer with y = 3", 1, kMaxDigits,
         [](long long n) { return refuseRoot(integerOf(n), BigNumber(3), effectivePrecision()); },
         [](long long n) { return rootWork(kRootPrecision, 3, n, n - 1); }, kMaxDigits,
         [](long long n) { return rootSlack(kRootPrecision, 3, n, n - 1); }},
        {"x^(1/y) of 2 with y = k", 3, 999999999,
         [](long long k) { return refuseRoot(BigNumber(2), BigNumber(static_cast<int>(k)), effectivePrecision()); },
         [](long long k) { return rootWork(kRootPrecision, k, 1, 0); }, kMaxDigits,
         [](long long k) { return rootSlack(kRootPrecision, k, 1, 0); }},
        // The check counts y as P - 1 + 1 digits and the root's exponent as 1: k more.
        {"x^(1/y) of 2 with y = -k", 3, 999999999,
         [](long long k) { return refuseRoot(BigNumber(2), BigNumber(static_cast<int>(-k)), effectivePrecision()); },
         [](long long k) { return targetDigits(kRootPrecision, rootOfTwoDigits(kRootPrecision, k), 0); },
         kMaxTargetDigits, [](long long k) { return k; },
         [](long long k) { return negativeRootWork(kRootPrecision, k); }},
        {"x^(1/y) of 2 with y = 3 at precision g", 0, kMaxPrecision,
         [](long long g) {
             const PrecisionScope scope{static_cast<int>(g)};
             return refuseRoot(BigNumber(2), BigNumber(3), effectivePrecision());
         },
         [](long long g) { return rootWork(g, 3, 1, 0); }, kMaxDigits,
         [](long long g) { return rootSlack(g, 3, 1, 0); }},
    };
    for (const Boundary& boundary : boundaries)
        expectBoundary(boundary);
}

// The generators make g digits: "3." or "2." and g decimals, or g random digits. The
// settings hold g at kMaxPrecision, far below the point where the check refuses.
TEST_F(PrecisionLimit, GeneratorsAtTheLargestPrecision)
{
    EXPECT_EQ(refuseGenerated(effectivePrecision()), nullptr);
    const Boundary boundary = {
        "pi, e, Rand at precision g", kMaxPrecision, 2 * kMaxDigits,
        [](long long digits) {
            PrecisionScope scope(static_cast<int>(digits));
            return refuseGenerated(effectivePrecision());
        },
        [](long long digits) { return digits + 1; }, kMaxDigits, fixedSlack(1)};
    expectBoundary(boundary);
}

}  // namespace
