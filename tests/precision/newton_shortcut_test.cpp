// reciprocal(), squareRoot() and nthRoot() take the schedule's estimate from a
// close approximation where they can show its digits, and run the schedule
// otherwise. Every digit must be the schedule's: here both roads are run on
// random operands and on the shapes where the two could part (terminating
// reciprocals whose last digit falls at the target, digits 5 followed by
// zeros or nines where the rounding decides, perfect powers, long runs of 0
// and 9, untrimmed sums), and the results compared whole.

#include <gtest/gtest.h>

#include <gmp.h>
#include <mpfr.h>

#include <string>
#include <vector>

#include "number/big_number.h"
#include "number/newton_schedule.h"
#include "number/newton_shortcut.h"
#include "precision_support.h"

namespace {

// Order 0 stands for the reciprocal here; every other order for nthRoot.
constexpr int kReciprocal = 0;

struct Case {
    BigNumber operand;
    int order;
    int precision;
};

std::string describe(const Case& c)
{
    const std::string text = plainText(c.operand);
    return (text.size() > 60 ? text.substr(0, 60) + "..." : text) + " order " + std::to_string(c.order) +
           " at " + std::to_string(c.precision);
}

// The result through the shortcut, and through the schedule alone.
BigNumber byShortcut(const Case& c)
{
    if (c.order == kReciprocal) {
        return c.operand.reciprocal(effectivePrecision());
    }
    return c.order == 2 ? c.operand.squareRoot(effectivePrecision()) : c.operand.nthRoot(c.order, effectivePrecision());
}

BigNumber bySchedule(const Case& c)
{
    if (c.order == kReciprocal) {
        return reciprocalIteration(c.operand, effectivePrecision()).value;
    }
    return rootIteration(c.operand, c.order, effectivePrecision()).value;
}

// Runs every case both ways; returns how many the shortcut decided.
long long expectScheduleDigits(const std::vector<Case>& cases)
{
    const long long decidedBefore = shortcutTally().decided;
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c));
        PrecisionScope precision(c.precision);
        const std::string expected = plainText(bySchedule(c));
        EXPECT_EQ(plainText(byShortcut(c)), expected);
    }
    return shortcutTally().decided - decidedBefore;
}

int randomOrder()
{
    const int orders[] = {kReciprocal, kReciprocal, 2, 2, 3, 4, 5, 7, 10, -1, -2, -3, -6};
    return orders[randomInt(0, static_cast<int>(sizeof(orders) / sizeof(orders[0])) - 1)];
}

// Even orders of negative operands are the commands' refusal, not the
// engine's business: the operand of an even order is made positive.
Case randomCase(int length, int precision)
{
    const int order = randomOrder();
    const bool negative = order % 2 != 0 && randomInt(0, 1) == 1;
    const int exponent = randomInt(0, 2) == 0 ? randomInt(-3, 3) : randomInt(-400, 400);
    return {randomOperand(length, exponent, negative), order, precision};
}

TEST(NewtonShortcut, RandomOperandsGiveTheSchedulesDigits)
{
    std::vector<Case> cases;
    for (int i = 0; i < 300; ++i) {
        cases.push_back(randomCase(randomInt(1, 30), randomInt(0, 3)));
    }
    for (int i = 0; i < 150; ++i) {
        cases.push_back(randomCase(randomInt(1, 400), randomInt(0, 2000)));
    }
    for (const int length : {1, 5000, 100000}) {
        cases.push_back({randomOperand(length, randomInt(-50, 50), false), kReciprocal, 20000});
        cases.push_back({randomOperand(length, randomInt(-50, 50), false), 2, 20000});
    }
    cases.push_back({randomOperand(20, 3, true), kReciprocal, 100000});
    cases.push_back({randomOperand(3, 0, false), 3, 50000});
    const long long decided = expectScheduleDigits(cases);
    // Most cases must have gone the short way, or the comparison shows little.
    EXPECT_GT(decided, static_cast<long long>(cases.size()) / 2);
}

// 5^m, 2^m and 2^i 5^j as decimal text, from GMP.
std::string powerText(unsigned long base, unsigned long exponent)
{
    Integer power;
    mpz_ui_pow_ui(power.value, base, exponent);
    return plainText(power.value);
}

// 1/2^m = 5^m 10^-m and 1/5^m = 2^m 10^-m end after a known digit count L;
// precisions that put that last digit at index P - 2, P - 1 (a tie: 5 then
// nothing) and P.
TEST(NewtonShortcut, TerminatingReciprocalsAtTheTarget)
{
    std::vector<Case> cases;
    const struct {
        unsigned long twos;
        unsigned long fives;
    } shapes[] = {{7, 0}, {40, 0}, {150, 0}, {0, 9}, {0, 60}, {0, 200}, {20, 3}, {3, 25}, {90, 11}};
    for (const auto& shape : shapes) {
        Integer divisor;
        Integer fives;
        mpz_ui_pow_ui(divisor.value, 2, shape.twos);
        mpz_ui_pow_ui(fives.value, 5, shape.fives);
        mpz_mul(divisor.value, divisor.value, fives.value);
        const BigNumber a = decimal(plainText(divisor.value));
        const unsigned long larger = shape.twos > shape.fives ? shape.twos : shape.fives;
        const int quotientDigits = static_cast<int>(
            powerText(shape.twos > shape.fives ? 5 : 2, larger - (shape.twos > shape.fives ? shape.fives : shape.twos))
                .size());
        // P = g + n + |e| + 1 = g + 2n for an integer of n digits.
        for (const int shift : {-1, 0, 1}) {
            const int precision = quotientDigits + shift - 2 * a.length;
            if (precision >= 0) {
                cases.push_back({a, kReciprocal, precision});
                cases.push_back({decimal("-" + plainText(divisor.value) + "e-37"), kReciprocal, precision});
            }
        }
        cases.push_back({a, kReciprocal, 0});
        cases.push_back({a, kReciprocal, 3000});
    }
    expectScheduleDigits(cases);
}

// The (P-1)-th and later significant digits of |x|^(-1/k), from MPFR.
std::string inverseRootDigits(const BigNumber& x, int k, int count)
{
    Real value(bitsFor(count + 30));
    setReal(value.get(), x);
    mpfr_abs(value.get(), value.get(), MPFR_RNDN);
    mpfr_rootn_ui(value.get(), value.get(), static_cast<unsigned long>(k), MPFR_RNDN);
    mpfr_ui_div(value.get(), 1, value.get(), MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(count), value.get(), MPFR_RNDZ);
    const std::string digits(text);
    mpfr_free_str(text);
    return digits;
}

long long targetOf(const BigNumber& trimmed, int precision)
{
    return NewtonSchedule(trimmed, precision).targetDigits();
}

// Operands whose estimate has the digit 5 at index P - 1 followed by 00 or
// by 99, found among random short operands: there the rounding turns on
// digits far below the target.
TEST(NewtonShortcut, FiveFollowedByZerosOrNinesAtTheTarget)
{
    std::vector<Case> cases;
    const int orders[] = {kReciprocal, 2, 3, 5, -2, -3, 7};
    for (const int order : orders) {
        const int k = order == kReciprocal ? 1 : (order < 0 ? -order : order);
        int found = 0;
        for (int attempt = 0; attempt < 60000 && found < 20; ++attempt) {
            const bool negative = k % 2 == 1 && randomInt(0, 1) == 1;
            const BigNumber x = randomOperand(randomInt(1, 6), randomInt(-12, 12), negative);
            const int precision = randomInt(0, 25);
            const long long target = targetOf(x, precision);
            const std::string digits = inverseRootDigits(x, k, static_cast<int>(target) + 2);
            const std::string around = digits.substr(static_cast<std::size_t>(target - 1), 3);
            if (around == "500" || around == "499") {
                cases.push_back({x, order, precision});
                ++found;
            }
        }
        EXPECT_GT(found, 0) << "order " << order;
    }
    // The residuals followed from the start settle many of these near ties.
    EXPECT_GT(expectScheduleDigits(cases), 0);
}

// Perfect squares, cubes and higher powers, whose roots terminate.
TEST(NewtonShortcut, PerfectPowers)
{
    std::vector<Case> cases;
    for (int i = 0; i < 40; ++i) {
        const int k = randomInt(2, 10);
        const BigNumber base = randomOperand(randomInt(1, 25), randomInt(-8, 8), k % 2 == 1 && randomInt(0, 1) == 1);
        const BigNumber power = base.integerPower(k, effectivePrecision());
        const int precision = randomInt(0, 3) == 0 ? randomInt(0, 3) : randomInt(0, 600);
        cases.push_back({power, k, precision});
        cases.push_back({power, -k, precision});
    }
    // 4^j scaled near 1: its inverse square root 2^-j 10^s spells 5^j, longer
    // than the target at small precisions.
    for (const unsigned long j : {30ul, 101ul}) {
        const std::string digits = powerText(4, j);
        for (const int scale : {1, 2}) {
            const BigNumber x =
                decimal(digits + "e-" + std::to_string(digits.size() - static_cast<std::size_t>(scale)));
            for (const int precision : {0, 5, 12, 30}) {
                cases.push_back({x, 2, precision});
                cases.push_back({x, -2, precision});
            }
        }
    }
    for (const char* text : {"4", "16", "1024", "1048576", "1.048576", "9", "8", "-27", ".125", "1e-30", "1e30"}) {
        for (const int order : {2, 3, -2, 5, 10}) {
            cases.push_back({decimal(text), order, 40});
            cases.push_back({decimal(text), order, 0});
        }
    }
    expectScheduleDigits(cases);
}

// Long runs of 0 and 9 in the operand, and operands with leading zero digits
// as sums leave them.
TEST(NewtonShortcut, RunsOfZerosAndNinesAndUntrimmedOperands)
{
    std::vector<Case> cases;
    const std::string operands[] = {
        "1" + repeated('0', 500) + "7",  "9" + repeated('9', 800),       "." + repeated('9', 300),
        "1." + repeated('0', 60) + "1", "3" + repeated('0', 200) + "3", "1.000000000000001",
        "7" + repeated('9', 40) + "e-90", repeated('9', 20) + "8" + repeated('0', 50) + "1"};
    for (const std::string& text : operands) {
        for (const int order : {kReciprocal, 2, 3, -4, 6}) {
            for (const int precision : {0, 2, 25, 100, 1500}) {
                cases.push_back({decimal(text), order, precision});
            }
        }
    }
    for (const char* text : {"2e-18", "7", ".05", "123.456", "1e-40"}) {
        const BigNumber sum = BigNumber(0).plus(decimal(text));
        for (const int order : {kReciprocal, 2, 3, -3}) {
            cases.push_back({sum, order, 300});
        }
    }
    expectScheduleDigits(cases);
}

// The tally: an operand the shortcut settles counts as decided; a divisor
// 2^100, whose reciprocal 5^100 10^-100 has 70 digits where P is 62 at
// precision 0, is left to the schedule and counts as a fallback.
TEST(NewtonShortcut, TallyCountsDecisionsAndFallbacks)
{
    {
        PrecisionScope precision(1000);
        const ShortcutTally before = shortcutTally();
        EXPECT_EQ(plainText(decimal("7").reciprocal(effectivePrecision())),
                  plainText(reciprocalIteration(decimal("7"), 1000).value));
        const ShortcutTally after = shortcutTally();
        EXPECT_EQ(after.decided, before.decided + 1);
        EXPECT_EQ(after.fallbacks, before.fallbacks);
    }
    PrecisionScope precision(0);
    const BigNumber divisor = decimal(powerText(2, 100));
    const ShortcutTally before = shortcutTally();
    EXPECT_EQ(plainText(divisor.reciprocal(effectivePrecision())), plainText(reciprocalIteration(divisor, 0).value));
    const ShortcutTally after = shortcutTally();
    EXPECT_EQ(after.decided, before.decided);
    EXPECT_EQ(after.fallbacks, before.fallbacks + 1);
}

}  // namespace
