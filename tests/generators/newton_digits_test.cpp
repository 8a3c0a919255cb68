/*
 * Tests three Newton routines: reciprocalTo, quotientTo and inverseSquareRootTo. Each is checked
 * exactly in GMP rationals: the result times the exact operand (x a, q d/n, or y^2 c) must lie
 * within 10^-digits of 1. Each result must also be trimmed, non-negative and at most digits + 2
 * digits long. Operands come from seeded generators, so every run tests the same numbers.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "number/newton_relative_digits.h"
#include "reference.h"

namespace {

// A trimmed positive number of `count` random digits with the given exponent.
BigNumber randomOperand(int count, int exponent, std::mt19937& random)
{
    std::uniform_int_distribution<int> digit(0, 9);
    BigNumber number;
    // The default digit array is released with delete[] before a new one of count digits replaces
    // it.
    delete[] number.digits;
    number.digits = new double[count];
    for (int i = 0; i < count; ++i) {
        number.digits[i] = digit(random);
    }
    // The leading digit is forced to 1..9, so the operand is nonzero and its exponent is that of
    // its first digit.
    number.digits[0] = 1 + digit(random) % 9;
    number.length = count;
    number.exponent = exponent;
    number.trim();
    return number;
}

// |1 - product| <= 10^-digits, exactly.
bool residualWithin(const mpq_t product, int digits)
{
    Rational residual, bound;
    mpq_set_ui(residual.value, 1, 1);
    mpq_sub(residual.value, residual.value, product);
    mpq_abs(residual.value, residual.value);
    // The bound 1 / 10^digits is written straight into numerator and denominator; it is already in
    // lowest terms, so no canonicalize is needed.
    mpz_ui_pow_ui(mpq_denref(bound.value), 10, static_cast<unsigned long>(digits));
    mpz_set_ui(mpq_numref(bound.value), 1);
    // The comparison is inclusive: a residual of exactly 10^-digits passes.
    return mpq_cmp(residual.value, bound.value) <= 0;
}

// Digit counts at the start (8), just past it, and across several passes.
const int kDigitCounts[] = {1, 7, 8, 9, 10, 15, 16, 17, 33, 100, 257, 1000, 4001};

// Operands shorter and far longer than the digits asked for, near 1, 10^k
// and 99...9, large and small exponents.
std::vector<BigNumber> operands(unsigned seed)
{
    std::mt19937 random(seed);
    // Fixed operands cover an exact 1, a small prime, a run of nines and a value just above 1.
    std::vector<BigNumber> numbers = {BigNumber(1), BigNumber(7), BigNumber(999999999),
                                      BigNumber("1.000000000000000000001")};
    // Four lengths times five exponents give 20 random operands, 24 in all.
    for (int count : {3, 20, 600, 9000}) {
        for (int exponent : {-4000, -3, 0, 5, 2500}) {
            numbers.push_back(randomOperand(count, exponent, random));
        }
    }
    return numbers;
}

std::string describe(const BigNumber& number)
{
    return std::to_string(number.length) + " digits, exponent " + std::to_string(number.exponent);
}

TEST(NewtonDigitsTest, ReciprocalResidualWithinItsBound)
{
    for (const BigNumber& a : operands(99)) {
        Rational exactA, exactX;
        toRational(a, exactA.value);
        for (int digits : kDigitCounts) {
            const BigNumber x = reciprocalTo(a, digits);
            SCOPED_TRACE(describe(a) + ", to " + std::to_string(digits));
            EXPECT_TRUE(isTrimmed(x));
            EXPECT_EQ(x.negative, 0);
            EXPECT_LE(x.length, digits + 2);
            toRational(x, exactX.value);
            mpq_mul(exactX.value, exactX.value, exactA.value);
            EXPECT_TRUE(residualWithin(exactX.value, digits));
        }
    }
}

// |1 - d q / n| <= 10^-digits, for every pair of a numerator and a divisor.
TEST(NewtonDigitsTest, QuotientWithinItsBound)
{
    const std::vector<BigNumber> numerators = operands(5);
    const std::vector<BigNumber> divisors = operands(6);
    // Every third numerator and every second divisor: 8 x 12 = 96 pairs.
    for (std::size_t i = 0; i < numerators.size(); i += 3) {
        for (std::size_t j = 0; j < divisors.size(); j += 2) {
            const BigNumber& n = numerators[i];
            const BigNumber& d = divisors[j];
            Rational ratio, exactQ;
            // ratio holds d / n once per pair; exactQ first holds n and is then reused for each
            // quotient.
            toRational(d, ratio.value);
            toRational(n, exactQ.value);
            mpq_div(ratio.value, ratio.value, exactQ.value);
            for (int digits : kDigitCounts) {
                const BigNumber q = quotientTo(n, d, digits);
                SCOPED_TRACE(describe(n) + " over " + describe(d) + ", to " + std::to_string(digits));
                EXPECT_TRUE(isTrimmed(q));
                EXPECT_EQ(q.negative, 0);
                EXPECT_LE(q.length, digits + 2);
                toRational(q, exactQ.value);
                mpq_mul(exactQ.value, exactQ.value, ratio.value);
                EXPECT_TRUE(residualWithin(exactQ.value, digits));
            }
        }
    }
}

TEST(NewtonDigitsTest, InverseSquareRootResidualWithinItsBound)
{
    for (int c : {1, 2, 3, 10, 99, 10005, 123456789, 2147483647}) {
        for (int digits : kDigitCounts) {
            SCOPED_TRACE("c = " + std::to_string(c) + ", to " + std::to_string(digits));
            const BigNumber y = inverseSquareRootTo(c, digits);
            EXPECT_TRUE(isTrimmed(y));
            EXPECT_EQ(y.negative, 0);
            EXPECT_LE(y.length, digits + 2);
            Rational product;
            toRational(y, product.value);
            // Squaring in place, then multiplying by c, forms y^2 c, which should be 1.
            mpq_mul(product.value, product.value, product.value);
            Rational factor;
            mpq_set_ui(factor.value, static_cast<unsigned long>(c), 1);
            mpq_mul(product.value, product.value, factor.value);
            EXPECT_TRUE(residualWithin(product.value, digits));
        }
    }
}

}  // namespace
