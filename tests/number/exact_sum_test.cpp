#include <gtest/gtest.h>

#include <string>

#include "number/exact_sum.h"
#include "support/gmp_values.h"
#include "support/number_fields.h"
#include "support/random_source.h"

namespace {

// A trimmed number of random digits; `runDigit` >= 0 makes every digit but
// the last that digit, so that carries and borrows run the whole length.
BigNumber sumOperand(int count, int exponent, bool negative, int runDigit)
{
    std::string digits(static_cast<size_t>(count), '0');
    for (int i = 0; i < count; ++i) {
        const int digit = runDigit >= 0 && i < count - 1 ? runDigit : randomInt(0, 9);
        digits[static_cast<size_t>(i)] = static_cast<char>('0' + digit);
    }
    BigNumber number = untrimmed(digits, exponent, negative);
    number.trim();
    return number;
}

void expectExact(const BigNumber& result, const mpq_t expected, const std::string& what)
{
    Rational actual;
    toRational(result, actual.value);
    EXPECT_TRUE(mpq_equal(actual.value, expected)) << what;
    EXPECT_TRUE(isTrimmed(result)) << what;
}

// Random signs, lengths and exponents (integers, fractions and both, far
// apart or overlapping), runs of 9s and 0s, against GMP's exact rationals.
TEST(ExactSumTest, SumsAndDifferencesMatchGmp)
{
    for (int round = 0; round < 3000; ++round) {
        auto draw = [] {
            return sumOperand(randomInt(1, 60), randomInt(-40, 40), randomInt(0, 1) == 1, randomInt(-1, 9));
        };
        const BigNumber a = draw();
        const BigNumber b = round % 5 == 0 ? a : draw();  // every fifth: a - a = 0, a + a
        Rational x, y, expected;
        toRational(a, x.value);
        toRational(b, y.value);
        const std::string what = "round " + std::to_string(round);
        mpq_add(expected.value, x.value, y.value);
        expectExact(exactSum(a, b), expected.value, what + ": sum");
        mpq_sub(expected.value, x.value, y.value);
        expectExact(exactDifference(a, b), expected.value, what + ": difference");
    }
}

TEST(ExactSumTest, WorkedCases)
{
    const struct {
        const char* a;
        const char* b;
        const char* sum;
        const char* difference;
    } cases[] = {
        {"999", "1", "1000", "998"},             // the carry runs out of the top
        {"1000", "999", "1999", "1"},            // the difference cancels all but one digit
        {"-5", "5", "0", "-10"},                 // a zero sum is not negative
        {"0", "-7.25", "-7.25", "7.25"},
        {"3.5", "0", "3.5", "3.5"},
        {".001", "1000", "1000.001", "-999.999"},
        {"123.45", "-123.45", "0", "246.9"},     // trailing zeros of the result go
    };
    for (const auto& c : cases) {
        BigNumber sum = exactSum(BigNumber(c.a), BigNumber(c.b));
        BigNumber difference = exactDifference(BigNumber(c.a), BigNumber(c.b));
        EXPECT_TRUE(isTrimmed(sum) && isTrimmed(difference)) << c.a << ", " << c.b;
        EXPECT_STREQ(sum.toText(), c.sum) << c.a << " + " << c.b;
        EXPECT_STREQ(difference.toText(), c.difference) << c.a << " - " << c.b;
    }
}

}  // namespace
