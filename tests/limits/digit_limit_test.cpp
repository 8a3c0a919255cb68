// The exact operations at the digit limit: sums, products, squares, powers and
// factorials whose result would pass kMaxDigits are refused, and those just under it
// are accepted. The test works out the digits each result needs on its own: from the
// operands' places, and from MPFR logarithms for powers and factorials.

#include <gtest/gtest.h>

#include "limits_support.h"
#include "number/result_size.h"
#include "calculator/operand_checks.h"

namespace {

// An integer of `digits` digits, the first a 9: its sums and products carry as far as
// any of that length.
BigNumber nines(long long digits)
{
    return longNumber(9, digits, digits - 1);
}

TEST(DigitLimit, SumsProductsAndSquares)
{
    const Boundary boundaries[] = {
        // 9.. + 9.. of L digits each is 1.8.. x 10^L: L + 1 digits.
        {"+ of two L-digit integers", 1, kMaxDigits,
         [](long long L) { return refuseSum(nines(L), nines(L)); },
         [](long long L) { return L + 1; }, kMaxDigits, fixedSlack(0)},
        // 9e(t) - -9e(-t) spans the powers t down to -t, 2t + 1 places, and operands
        // over those places may carry one more.
        {"- of 9e(t) and -9e(-t)", 1, kMaxDigits,
         [](long long t) { return refuseSum(singleDigit(9, t), longNumber(9, 1, -t, true)); },
         [](long long t) { return 2 * t + 2; }, kMaxDigits, fixedSlack(0)},
        // An a-digit times a b-digit integer has up to a + b digits.
        {"x of two L-digit integers", 1, kMaxDigits,
         [](long long L) { return refuseProduct(nines(L), nines(L)); },
         [](long long L) { return 2 * L; }, kMaxDigits, fixedSlack(0)},
        {"x of an L-digit integer and 7", 1, kMaxDigits,
         [](long long L) { return refuseProduct(nines(L), BigNumber(7)); },
         [](long long L) { return L + 1; }, kMaxDigits, fixedSlack(0)},
        {"x^2 of an L-digit integer", 1, kMaxDigits,
         [](long long L) { return refuseSquare(nines(L)); },
         [](long long L) { return 2 * L; }, kMaxDigits, fixedSlack(0)},
    };
    for (const Boundary& boundary : boundaries)
        expectBoundary(boundary);
}

// A product's array holds the digits of both factors, one place more than the value
// may need; the products by an int put 11 places in front of the digits before they
// are trimmed. So the checks stop up to a dozen digits below the value's own limit.
constexpr long long kProductRoomSlack = 16;  // digits

TEST(DigitLimit, PowersAndFactorials)
{
    const Boundary boundaries[] = {
        {"n!", 2, 999999999, [](long long n) { return refuseFactorial(BigNumber(static_cast<int>(n))); },
         [](long long n) { return factorialDigits(n) + 1; }, kMaxDigits, fixedSlack(kProductRoomSlack)},
        {"2^n", 2, 999999999,
         [](long long n) { return refusePower(BigNumber(2), BigNumber(static_cast<int>(n)), effectivePrecision()); },
         [](long long n) { return powerDigits(2, n) + 1; }, kMaxDigits, fixedSlack(kProductRoomSlack)},
        {"9^n", 2, 999999999,
         [](long long n) { return refusePower(BigNumber(9), BigNumber(static_cast<int>(n)), effectivePrecision()); },
         [](long long n) { return powerDigits(9, n) + 1; }, kMaxDigits, fixedSlack(kProductRoomSlack)},
        {"123456789^n", 2, 999999999,
         [](long long n) {
             return refusePower(BigNumber(123456789), BigNumber(static_cast<int>(n)), effectivePrecision());
         },
         [](long long n) { return powerDigits(123456789, n) + 1; }, kMaxDigits, fixedSlack(kProductRoomSlack)},
        // (9 x 10^(L-1) + 1)^3 = 729 x 10^(3L-3) + ...: 3L digits.
        {"x^3 of an L-digit integer", 1, kMaxDigits,
         [](long long L) { return refusePower(nines(L), BigNumber(3), effectivePrecision()); },
         [](long long L) { return 3 * L + 1; }, kMaxDigits, fixedSlack(kProductRoomSlack)},
    };
    for (const Boundary& boundary : boundaries)
        expectBoundary(boundary);
}

// Powers that stay small whatever the exponent: their bound goes by the value of the
// base, not by its digits times the exponent.
TEST(DigitLimit, PowersOfOneAndZeroAreAcceptedForEveryExponent)
{
    const char* const bases[] = {"1", "-1", "0"};
    for (const char* base : bases) {
        SCOPED_TRACE(base);
        EXPECT_EQ(refusePower(BigNumber(base), BigNumber(999999999), effectivePrecision()), nullptr);
        EXPECT_EQ(refusePower(BigNumber(base), BigNumber(999999998), effectivePrecision()), nullptr);
    }
    EXPECT_EQ(refusePower(BigNumber(1), BigNumber(-999999999), effectivePrecision()), nullptr);
}

}  // namespace
