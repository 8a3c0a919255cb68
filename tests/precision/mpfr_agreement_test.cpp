// Reciprocals, quotients and roots of seeded random operands against MPFR:
// each must lie within a relative error of 10^-g_precision of the true value
// (1 at g_precision 0), and within the iteration's own bound of 10^(3-P),
// P = g_precision + length + |exponent| + 1 of the operand the iteration ran
// on. Run other seeds with SORVEX_TEST_SEED=<number>.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "number/big_number.h"
#include "precision_support.h"

namespace {

// Digits beyond the target that the reference carries, so its own rounding
// cannot decide a comparison.
constexpr int kReferenceGuardDigits = 40;  // digits

struct Limits {
    int maxPrecision;  // digits
    int maxExponent;   // powers of ten
    int maxLength;     // digits
};

// Mostly short precisions, some long ones: every tenth case goes up to the limit.
int randomPrecision(const Limits& limits)
{
    const int roll = randomInt(0, 9);
    if (roll < 5) {
        return randomInt(0, 50);
    }
    if (roll < 9) {
        return randomInt(0, limits.maxPrecision / 4);
    }
    return randomInt(0, limits.maxPrecision);
}

// Short operands mostly, long ones or lengths next to a boundary of the engine in a
// quarter of the cases each; uniform digits or long runs of 0 and 9 half the time
// each; small exponents mostly, large ones in a third of the cases, either sign.
BigNumber randomOperandWithin(const Limits& limits)
{
    const int roll = randomInt(0, 3);
    const int length = roll == 0   ? randomInt(1, limits.maxLength)
                       : roll == 1 ? lengthNearBoundary(limits.maxLength)
                                   : randomInt(1, 20);
    const int reach = randomInt(0, 2) == 0 ? limits.maxExponent : 20;
    const int exponent = randomInt(-reach, reach);
    const bool negative = randomInt(0, 1) == 1;
    if (randomInt(0, 1) == 0)
        return untrimmed(runDigits(length), exponent, negative);
    return randomOperand(length, exponent, negative);
}

// The digits the iteration's bound promises for an operand: P - 3.
int promisedDigits(const BigNumber& x, int precision)
{
    BigNumber trimmed(x);
    trimmed.trim();
    const int exponent = trimmed.exponent < 0 ? -trimmed.exponent : trimmed.exponent;
    return precision + trimmed.length + exponent + 1 - 3;
}

// Both the precision asked for and the iteration's own bound.
void expectAgreement(const BigNumber& result, mpfr_ptr exact, int precision, int promised)
{
    EXPECT_TRUE(withinRelative(result, exact, precision)) << "beyond 10^-" << precision;
    EXPECT_TRUE(withinRelative(result, exact, promised)) << "beyond 10^-" << promised;
}

std::string describe(const BigNumber& x, int precision)
{
    return "operand " + plainText(x).substr(0, 60) + " (" + std::to_string(x.length) + " digits, exponent " +
           std::to_string(x.exponent) + ") at g_precision " + std::to_string(precision);
}

// Runs `cases` random operands through `check`, which gets the operand, the
// precision and a reference value of ample bits to fill with the true result.
void forRandomOperands(int cases, const Limits& limits,
                       const std::function<void(const BigNumber&, int, mpfr_ptr)>& check)
{
    for (int i = 0; i < cases; ++i) {
        const int precision = randomPrecision(limits);
        const BigNumber x = randomOperandWithin(limits);
        SCOPED_TRACE(describe(x, precision));
        PrecisionScope scope(precision);
        Real exact(bitsFor(promisedDigits(x, precision) + kReferenceGuardDigits));
        check(x, precision, exact.get());
    }
}

TEST(MpfrAgreement, Reciprocal)
{
    forRandomOperands(600, Limits{5000, 3000, 300}, [](const BigNumber& x, int precision, mpfr_ptr exact) {
        setReal(exact, x);
        mpfr_ui_div(exact, 1, exact, MPFR_RNDN);
        expectAgreement(x.reciprocal(effectivePrecision()), exact, precision, promisedDigits(x, precision));
    });
}

TEST(MpfrAgreement, Quotient)
{
    const Limits limits{3000, 1000, 300};
    forRandomOperands(300, limits, [&limits](const BigNumber& divisor, int precision, mpfr_ptr exact) {
        const BigNumber dividend = randomOperandWithin(limits);
        SCOPED_TRACE("dividend " + plainText(dividend).substr(0, 60));
        Real top(mpfr_get_prec(exact) + bitsFor(dividend.length));
        setReal(top.get(), dividend);
        setReal(exact, divisor);
        mpfr_div(exact, top.get(), exact, MPFR_RNDN);
        expectAgreement(dividend.dividedBy(divisor, effectivePrecision()), exact, precision,
                        promisedDigits(divisor, precision));
    });
}

TEST(MpfrAgreement, SquareRoot)
{
    forRandomOperands(400, Limits{5000, 3000, 300}, [](const BigNumber& operand, int precision, mpfr_ptr exact) {
        BigNumber x(operand);
        x.negative = 0;
        setReal(exact, x);
        mpfr_sqrt(exact, exact, MPFR_RNDN);
        expectAgreement(x.squareRoot(effectivePrecision()), exact, precision, promisedDigits(x, precision));
    });
}

// Orders 3 to 10 and -2 to -10; a negative operand only with an odd order.
TEST(MpfrAgreement, NthRoot)
{
    forRandomOperands(400, Limits{3000, 1000, 150}, [](const BigNumber& operand, int precision, mpfr_ptr exact) {
        const int order = randomInt(0, 1) == 0 ? randomInt(3, 10) : -randomInt(2, 10);
        const unsigned long k = static_cast<unsigned long>(order < 0 ? -order : order);
        BigNumber x(operand);
        if (k % 2 == 0) {
            x.negative = 0;
        }
        SCOPED_TRACE("order " + std::to_string(order));
        setReal(exact, x);
        mpfr_rootn_ui(exact, exact, k, MPFR_RNDN);
        if (order < 0) {
            mpfr_ui_div(exact, 1, exact, MPFR_RNDN);
        }
        expectAgreement(x.nthRoot(order, effectivePrecision()), exact, precision, promisedDigits(x, precision));
    });
}

}  // namespace
