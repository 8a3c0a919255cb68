/*
 * Tests FixedPoint, a number kept as base-10000 limbs: limb 0 holds the integer part and each
 * later limb four decimals of the fraction. The global g_limbCount is shared state, so each test
 * sets it before making values. A table of small cases covers truncating division, carries and
 * borrows that cross every limb, the carry dropped out of limb 0, and the negative complement
 * form. Random tests then check products, quotients, sums and differences against GMP, reading
 * each value's limbs as one integer through toInteger.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <vector>

#include "generators/fixed_point.h"
#include "reference.h"
#include "support/random_source.h"

namespace {

// Makes a value of exactly these limbs; g_limbCount becomes their count.
FixedPoint fromLimbs(const std::vector<int>& limbs)
{
    // The count is set before the value is constructed, so the value and every later operation in
    // the test work at exactly limbs.size() limbs.
    g_limbCount = static_cast<int>(limbs.size());
    FixedPoint value(0);
    std::copy(limbs.begin(), limbs.end(), value.limbs);
    return value;
}

// One table row: the starting limbs, an operation that changes the value in place, and the limbs
// expected afterwards; name labels a failure.
struct LimbCase {
    const char* name;
    std::vector<int> before;
    std::function<void(FixedPoint&)> operation;
    std::vector<int> after;
};

// Unlike fromLimbs, this leaves g_limbCount alone, so an operand must have as many limbs as the
// value set up by fromLimbs.
FixedPoint valueOf(const std::vector<int>& limbs)
{
    FixedPoint value(0);
    std::copy(limbs.begin(), limbs.end(), value.limbs);
    return value;
}

TEST(FixedPointTest, LimbArithmeticEdgeCases)
{
    // A worked row, "a product by the largest int": 0.00009999 x 2147483647 = 214726.88986353;
    // limb 0 keeps 214726 mod 10000 = 4726, giving {4726, 8898, 6353}. Likewise 9999.9999 x 2 =
    // 19999.9998 keeps only 9999 in limb 0.
    const std::vector<LimbCase> cases = {
        {"1 / 3 is truncated", {1, 0, 0, 0}, [](FixedPoint& v) { v.divideByInt(3); },
         {0, 3333, 3333, 3333}},
        {"2 / 3 is truncated, not rounded up", {2, 0, 0}, [](FixedPoint& v) { v.divideByInt(3); },
         {0, 6666, 6666}},
        {"1 / 3 x 3 does not round back to 1", {1, 0, 0, 0},
         [](FixedPoint& v) { v.divideByInt(3).multiplyByInt(3); }, {0, 9999, 9999, 9999}},
        {"a product carries into limb 0", {0, 5000, 2500}, [](FixedPoint& v) { v.multiplyByInt(4); },
         {2, 1, 0}},
        {"a carry out of limb 0 is dropped", {9999, 9999}, [](FixedPoint& v) { v.multiplyByInt(2); },
         {9999, 9998}},
        {"0.5 + 0.5 carries into limb 0", {0, 5000},
         [](FixedPoint& v) { v.add(valueOf({0, 5000})); }, {1, 0}},
        {"a carry runs through every 9999", {0, 9999, 9999, 9999},
         [](FixedPoint& v) { v.add(valueOf({0, 0, 0, 1})); }, {1, 0, 0, 0}},
        {"a sum's carry out of limb 0 is dropped", {9999, 9999},
         [](FixedPoint& v) { v.add(valueOf({0, 1})); }, {0, 0}},
        {"a borrow runs through every 0", {1, 0, 0, 0},
         [](FixedPoint& v) { v.subtract(valueOf({0, 0, 0, 1})); }, {0, 9999, 9999, 9999}},
        {"0 - 0.0...01 leaves limb 0 at -1", {0, 0, 0},
         [](FixedPoint& v) { v.subtract(valueOf({0, 0, 1})); }, {-1, 9999, 9999}},
        {"a value minus itself is 0", {3, 1415, 9265},
         [](FixedPoint& v) { v.subtract(valueOf({3, 1415, 9265})); }, {0, 0, 0}},
        {"a quotient by the largest int", {9999, 9999, 9999, 9999, 9999, 9999},
         [](FixedPoint& v) { v.divideByInt(INT_MAX); }, {0, 0, 465, 6612, 8752, 4579}},
        {"a product by the largest int", {0, 0, 9999},
         [](FixedPoint& v) { v.multiplyByInt(INT_MAX); }, {4726, 8898, 6353}},
    };
    // fromLimbs resets g_limbCount for each row, so rows of different lengths can share one table.
    for (const LimbCase& c : cases) {
        FixedPoint value = fromLimbs(c.before);
        c.operation(value);
        EXPECT_EQ(limbsOf(value), c.after) << c.name;
    }
}

TEST(FixedPointTest, IsZeroLooksAtEveryLimb)
{
    g_limbCount = 5;
    EXPECT_TRUE(FixedPoint(0).isZero());
    EXPECT_FALSE(FixedPoint(1).isZero());
    EXPECT_FALSE(valueOf({0, 0, 0, 0, 1}).isZero());
    EXPECT_FALSE(valueOf({0, 0, 7, 0, 0}).isZero());
    // {-1, 9999, ...} is the complement form of -0.0000...1, which is just below zero and not
    // zero.
    EXPECT_FALSE(valueOf({-1, 9999, 9999, 9999, 9999}).isZero());
}

TEST(FixedPointTest, NewValueFormsLeaveTheOperandAlone)
{
    FixedPoint value = fromLimbs({1, 2345, 6789});
    // 1.23456789 x 7 = 8.64197523, and 1.23456789 / 7 = 0.176366841..., truncated to four-decimal
    // limbs.
    FixedPoint product = value.multipliedByInt(7);
    FixedPoint quotient = value.dividedByInt(7);
    EXPECT_EQ(limbsOf(value), (std::vector<int>{1, 2345, 6789}));
    EXPECT_EQ(limbsOf(product), (std::vector<int>{8, 6419, 7523}));
    EXPECT_EQ(limbsOf(quotient), (std::vector<int>{0, 1763, 6684}));
}

TEST(FixedPointTest, CopiesOwnTheirLimbs)
{
    FixedPoint value = fromLimbs({1, 2, 3});
    FixedPoint copy = value;
    FixedPoint assigned(0);
    assigned = value;
    // Changing the original after copying shows that the copy and the assigned value keep limbs of
    // their own and do not share them.
    value.multiplyByInt(2);
    EXPECT_EQ(limbsOf(copy), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(limbsOf(assigned), (std::vector<int>{1, 2, 3}));
}

// Products and quotients by ints across the whole positive range, the large
// ones beyond what 32-bit intermediates hold, against GMP's exact integers.
TEST(FixedPointTest, ProductsAndQuotientsByIntsMatchGmp)
{
    std::mt19937_64& random = testRandom();
    std::uniform_int_distribution<int> limb(0, 9999);
    std::uniform_int_distribution<int> smallFactor(1, 1000);
    std::uniform_int_distribution<int> anyFactor(1, INT_MAX);
    g_limbCount = 40;
    // The range includes g_limbCount itself, so in some rounds every limb, limb 0 too, is zeroed.
    std::uniform_int_distribution<int> leadingZeros(0, g_limbCount);
    Integer wrap, expected, actual, input;
    // 10000^40 is the integer's range: dropping the carry out of limb 0 is the same as reducing
    // modulo this.
    mpz_ui_pow_ui(wrap.value, 10000, g_limbCount);  // the integer part is kept modulo 10000
    for (int round = 0; round < 400; ++round) {
        FixedPoint value(0);
        for (int i = 0; i < g_limbCount; ++i) {
            value.limbs[i] = limb(random);
        }
        std::fill(value.limbs, value.limbs + leadingZeros(random), 0);
        // Even rounds use small factors; odd rounds use factors up to INT_MAX, where a limb times
        // the factor needs about 45 bits.
        int k = round % 2 == 0 ? smallFactor(random) : anyFactor(random);
        toInteger(value, input.value);

        mpz_mul_si(expected.value, input.value, k);
        mpz_mod(expected.value, expected.value, wrap.value);
        toInteger(value.multipliedByInt(k), actual.value);
        EXPECT_EQ(mpz_cmp(expected.value, actual.value), 0) << "x " << k;

        // The truncating GMP quotient matches divideByInt, which truncates as the table shows; k
        // is at least 1, so the unsigned cast keeps its value.
        mpz_tdiv_q_ui(expected.value, input.value, static_cast<unsigned long>(k));
        toInteger(value.dividedByInt(k), actual.value);
        EXPECT_EQ(mpz_cmp(expected.value, actual.value), 0) << "/ " << k;
    }
}

// Sums and differences of normal values, against GMP; the operand has a random
// number of leading zero limbs, and every other left value is all 9s or all 0s
// so that carries and borrows run far. A difference below zero is the
// complement: limb 0 negative, the fraction limbs in 0..9999.
TEST(FixedPointTest, SumsAndDifferencesMatchGmp)
{
    std::mt19937_64& random = testRandom();
    std::uniform_int_distribution<int> limb(0, 9999);
    std::uniform_int_distribution<int> integerPart(0, 3);
    g_limbCount = 25;
    std::uniform_int_distribution<int> leadingZeros(0, g_limbCount);
    const int runLimbs[] = {9999, 0};
    Integer a, b, expected, actual;
    for (int round = 0; round < 300; ++round) {
        FixedPoint x(integerPart(random));
        FixedPoint y(integerPart(random));
        for (int i = 1; i < g_limbCount; ++i) {
            // Odd rounds alternate x's fraction between all 9999 and all 0, so a carry or borrow
            // from y runs the full length.
            x.limbs[i] = round % 2 == 0 ? limb(random) : runLimbs[round / 2 % 2];
            y.limbs[i] = limb(random);
        }
        std::fill(y.limbs, y.limbs + leadingZeros(random), 0);
        toInteger(x, a.value);
        toInteger(y, b.value);

        FixedPoint sum = x;
        sum.add(y);
        mpz_add(expected.value, a.value, b.value);
        toInteger(sum, actual.value);
        EXPECT_EQ(mpz_cmp(expected.value, actual.value), 0);

        FixedPoint difference = x;
        difference.subtract(y);
        // GMP's difference may be negative; it still matches, because limb 0 carries the sign in
        // the complement form.
        mpz_sub(expected.value, a.value, b.value);
        toInteger(difference, actual.value);
        EXPECT_EQ(mpz_cmp(expected.value, actual.value), 0);
        // Besides the value, every fraction limb of the difference must come back normalized to
        // 0..9999.
        for (int i = 1; i < g_limbCount; ++i) {
            ASSERT_GE(difference.limbs[i], 0);
            ASSERT_LT(difference.limbs[i], 10000);
        }
    }
}

}  // namespace
