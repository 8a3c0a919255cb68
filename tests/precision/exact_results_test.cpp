// Powers with exponents of 0 or more, factorials and range products are
// exact: they must match GMP digit for digit.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "number/big_number.h"
#include "precision_support.h"

namespace {

// An owned GMP integer.
class Integer {
public:
    Integer() { mpz_init(value); }
    ~Integer() { mpz_clear(value); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    mpz_ptr get() { return value; }

private:
    mpz_t value;
};

// The integer spelled by a number's digits, and the power of ten of its last
// digit: value = integer x 10^scale.
long long setInteger(mpz_ptr out, const BigNumber& number)
{
    std::string digits;
    for (int i = 0; i < number.length; ++i) {
        digits += static_cast<char>('0' + static_cast<int>(number.digits[i]));
    }
    mpz_set_str(out, digits.c_str(), 10);
    if (number.negative) {
        mpz_neg(out, out);
    }
    return static_cast<long long>(number.exponent) - number.length + 1;
}

// (m x 10^s)^n = m^n x 10^(s n), the base's digits taken as an integer.
TEST(ExactResults, PowersMatchGmp)
{
    for (int i = 0; i < 200; ++i) {
        const BigNumber base = randomOperand(randomInt(1, 30), randomInt(-40, 40), randomInt(0, 1) == 1);
        const int n = randomInt(0, 3) == 0 ? randomInt(100, 2000) : randomInt(0, 40);
        SCOPED_TRACE(plainText(base) + " ^ " + std::to_string(n));
        Integer power;
        const long long scale = setInteger(power.get(), base);
        mpz_pow_ui(power.get(), power.get(), static_cast<unsigned long>(n));
        EXPECT_EQ(plainText(base.integerPower(n)), plainText(power.get(), scale * n));
    }
}

TEST(ExactResults, LongPowerMatchesGmp)
{
    Integer power;
    mpz_ui_pow_ui(power.get(), 3, 20000);
    EXPECT_EQ(plainText(decimal("3").integerPower(20000)), plainText(power.get()));
}

TEST(ExactResults, FactorialsMatchGmp)
{
    for (const int n : {2, 3, 10, 63, 64, 65, 127, 128, 129, 1000, 4097}) {
        SCOPED_TRACE(n);
        Integer factorial;
        mpz_fac_ui(factorial.get(), static_cast<unsigned long>(n));
        EXPECT_EQ(plainText(BigNumber(n).factorial()), plainText(factorial.get()));
    }
}

// The product (a + 1) x ... x b by GMP, for any ints a and b.
std::string gmpRangeProduct(long long a, long long b)
{
    Integer product;
    mpz_set_ui(product.get(), 1);
    for (long long factor = a + 1; factor <= b; ++factor) {
        mpz_mul_si(product.get(), product.get(), static_cast<long>(factor));
    }
    return plainText(product.get());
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
