// Powers with exponents of 0 or more, factorials and range products are
// exact: they must match GMP digit for digit.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "number/big_number.h"
#include "precision_support.h"

namespace {

// (m x 10^s)^n = m^n x 10^(s n), the base's digits taken as an integer.
TEST(ExactResults, PowersMatchGmp)
{
    for (int i = 0; i < 200; ++i) {
        const BigNumber base = randomOperand(randomInt(1, 30), randomInt(-40, 40), randomInt(0, 1) == 1);
        const int n = randomInt(0, 3) == 0 ? randomInt(100, 2000) : randomInt(0, 40);
        SCOPED_TRACE(plainText(base) + " ^ " + std::to_string(n));
        Integer power;
        const long long scale = setInteger(power.value, base);
        mpz_pow_ui(power.value, power.value, static_cast<unsigned long>(n));
        EXPECT_EQ(plainText(base.integerPower(n, effectivePrecision())), plainText(power.value, scale * n));
    }
}

// Bases of at most nine digits are multiplied in by one int pass, leading and
// trailing zero digits and all; a tenth digit takes the transform.
TEST(ExactResults, ShortAndUntrimmedBasesMatchGmp)
{
    const struct {
        const char* digits;
        int exponent;
        bool negative;
        int n;
    } cases[] = {
        {"005", 0, false, 7},      {"3", 0, false, 999},        {"3", 0, true, 1001},
        {"25000", -3, false, 37},  {"999999999", 4, true, 13},  {"9999999999", 4, false, 13},
        {"00012", 5, true, 6},     {"2147483647", 9, false, 5}, {"7", -1, false, 65537},
        {"0", 0, false, 5},        {"000", 2, true, 3},
    };
    for (const auto& row : cases) {
        const BigNumber base = untrimmed(row.digits, row.exponent, row.negative);
        SCOPED_TRACE(plainText(base) + " ^ " + std::to_string(row.n));
        Integer power;
        const long long scale = setInteger(power.value, base);
        mpz_pow_ui(power.value, power.value, static_cast<unsigned long>(row.n));
        EXPECT_EQ(plainText(base.integerPower(row.n, effectivePrecision())), plainText(power.value, scale * row.n));
    }
}

TEST(ExactResults, LongPowerMatchesGmp)
{
    Integer power;
    mpz_ui_pow_ui(power.value, 3, 20000);
    EXPECT_EQ(plainText(decimal("3").integerPower(20000, effectivePrecision())), plainText(power.value));
}

// n! is built from the primes up to n, packed into words below 2^31, with a
// square for every bit of their powers: 18, 34, 66, 130 and 258 have a bit
// that no prime's power sets, and pairs of primes stop fitting a word
// beyond 46340.
TEST(ExactResults, FactorialsMatchGmp)
{
    for (const int n : {2, 3, 4, 10, 18, 34, 63, 64, 65, 66, 127, 128, 129, 130, 258, 1000, 4097, 46349, 60013}) {
        SCOPED_TRACE(n);
        Integer factorial;
        mpz_fac_ui(factorial.value, static_cast<unsigned long>(n));
        EXPECT_EQ(plainText(BigNumber(n).factorial()), plainText(factorial.value));
    }
}

// The product (a + 1) x ... x b by GMP, for any ints a and b.
std::string gmpRangeProduct(long long a, long long b)
{
    Integer product;
    mpz_set_ui(product.value, 1);
    for (long long factor = a + 1; factor <= b; ++factor) {
        mpz_mul_si(product.value, product.value, static_cast<long>(factor));
    }
    return plainText(product.value);
}

// Ranges near the top of the int range have midpoints that a + b would
// overflow; ranges through or below zero have a value all the same.
TEST(ExactResults, RangeProductsMatchGmp)
{
    const struct {
        int a;
        int b;
    } ranges[] = {
        {0, 1},         {0, 64},          {0, 65},        {17, 200},
        {999, 1000},    {INT_MAX - 100, INT_MAX},        {INT_MAX - 1000, INT_MAX - 3},
        {5, 5},         {7, 3},           {-4, 6},        {-10, -1},
        {-11, -1},      {INT_MIN, INT_MIN + 70},
    };
    for (const auto& range : ranges) {
        SCOPED_TRACE(std::to_string(range.a) + " .. " + std::to_string(range.b));
        EXPECT_EQ(plainText(rangeProduct(range.a, range.b)), gmpRangeProduct(range.a, range.b));
    }
}

}  // namespace
