#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number/newton_relative_digits.h"
#include "support/gmp_values.h"
#include "support/number_fields.h"

namespace {

// |1 - product| <= 10^-digits, exactly.
bool residualWithin(const mpq_t product, int digits)
{
    Rational residual, bound;
    mpq_set_ui(residual.value, 1, 1);
    mpq_sub(residual.value, residual.value, product);
    mpq_abs(residual.value, residual.value);
    mpz_ui_pow_ui(mpq_denref(bound.value), 10, static_cast<unsigned long>(digits));
    mpz_set_ui(mpq_numref(bound.value), 1);
    return mpq_cmp(residual.value, bound.value) <= 0;
}

// What every result to `digits` relative digits is: trimmed, positive, at most two
// digits longer than asked.
void expectShape(const BigNumber& result, int digits)
{
    EXPECT_TRUE(isTrimmed(result));
    EXPECT_EQ(result.negative, 0);
    EXPECT_LE(result.length, digits + 2);
}

// The shape, and |1 - result x inverse| <= 10^-digits, where `inverse` is the exact
// inverse of what the result approximates.
void expectWithinBound(const BigNumber& result, const mpq_t inverse, int digits)
{
    expectShape(result, digits);
    Rational product;
    toRational(result, product.value);
    mpq_mul(product.value, product.value, inverse);
    EXPECT_TRUE(residualWithin(product.value, digits));
}

// Digit counts at the start (8), just past it, and across several passes.
const int kDigitCounts[] = {1, 7, 8, 9, 10, 15, 16, 17, 33, 100, 257, 1000, 4001};

// Operands shorter and far longer than the digits asked for, near 1, 10^k
// and 99...9, large and small exponents.
std::vector<BigNumber> operands()
{
    std::vector<BigNumber> numbers = {BigNumber(1), BigNumber(7), BigNumber(999999999),
                                      BigNumber("1.000000000000000000001")};
    for (int count : {3, 20, 600, 9000}) {
        for (int exponent : {-4000, -3, 0, 5, 2500}) {
            numbers.push_back(randomOperand(count, exponent, false));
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
    for (const BigNumber& a : operands()) {
        Rational exactA;
        toRational(a, exactA.value);
        for (int digits : kDigitCounts) {
            SCOPED_TRACE(describe(a) + ", to " + std::to_string(digits));
            expectWithinBound(reciprocalTo(a, digits), exactA.value, digits);
        }
    }
}

// |1 - d q / n| <= 10^-digits, for every pair of a numerator and a divisor.
TEST(NewtonDigitsTest, QuotientWithinItsBound)
{
    const std::vector<BigNumber> numerators = operands();
    const std::vector<BigNumber> divisors = operands();
    for (std::size_t i = 0; i < numerators.size(); i += 3) {
        for (std::size_t j = 0; j < divisors.size(); j += 2) {
            const BigNumber& n = numerators[i];
            const BigNumber& d = divisors[j];
            Rational ratio, exactN;
            toRational(d, ratio.value);
            toRational(n, exactN.value);
            mpq_div(ratio.value, ratio.value, exactN.value);
            for (int digits : kDigitCounts) {
                SCOPED_TRACE(describe(n) + " over " + describe(d) + ", to " + std::to_string(digits));
                expectWithinBound(quotientTo(n, d, digits), ratio.value, digits);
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
            expectShape(y, digits);
            Rational product;
            toRational(y, product.value);
            mpq_mul(product.value, product.value, product.value);
            Rational factor;
            mpq_set_ui(factor.value, static_cast<unsigned long>(c), 1);
            mpq_mul(product.value, product.value, factor.value);
            EXPECT_TRUE(residualWithin(product.value, digits));
        }
    }
}

}  // namespace
