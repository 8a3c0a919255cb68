// Products with a short operand, taken by one multiplyByInt pass: the value
// and the trimmed form GMP's product has, whichever side the short operand is on.

#include <gtest/gtest.h>

#include <string>

#include "number/big_number.h"
#include "support/decimal_reference.h"

namespace {

// Both forms against GMP, stored as every product is: trimmed, the zero form
// for zero, never a negative zero.
void expectProductOf(const BigNumber& a, const BigNumber& b)
{
    // The GMP product is the reference; both the returned product and the in-place multiply must
    // match it.
    const Decimal expected = referenceProduct(a, b);
    const BigNumber product = a.times(b);
    BigNumber inPlace(a);
    inPlace.multiply(b);
    for (const BigNumber* result : {&product, static_cast<const BigNumber*>(&inPlace)}) {
        EXPECT_EQ(valueOf(*result), expected);
        // The stored digits must equal the reference's exactly. This checks the trimmed form, not
        // just the value.
        EXPECT_EQ(storedDigits(*result), expected.digits);
        EXPECT_EQ(result->exponent, expected.exponent);
        // `negative` is compared as nonzero, so a negative zero fails here, since the reference
        // zero is never negative.
        EXPECT_EQ(result->negative != 0, expected.negative);
    }
}

// Each row runs in both orders, so the short operand is tried on either side.
TEST(ShortOperand, EdgeCasesMatchTimes)
{
    const struct {
        const char* name;
        BigNumber a;
        BigNumber b;
    } cases[] = {
        {"2 x long", untrimmed("2", 0), randomNumber(500, 3)},
        {"long x 0.5", randomNumber(500, -2), untrimmed("5", -1)},
        {"-7 x long", untrimmed("7", 0, true), randomNumber(300, 40)},
        {"both negative", untrimmed("123", 5, true), untrimmed("98765", -9, true)},
        {"nine digits", untrimmed("999999999", 8), randomNumber(200, 0)},
        {"ten digits, through the transform", untrimmed("9999999999", 9), randomNumber(200, 0)},
        {"2147483647 has ten digits", untrimmed("2147483647", 9), untrimmed("3", 0)},
        {"short zero", untrimmed("0", 0), randomNumber(50, 7)},
        {"negative long zero", untrimmed("000", 4, true), untrimmed("4", 0, true)},
        {"short with leading zeros", untrimmed("005", 0), randomNumber(80, -3)},
        {"short with trailing zeros", untrimmed("2500", 1), randomNumber(80, 11)},
        {"long with leading zeros", untrimmed("00" + randomDigits(60), 2), untrimmed("3", -1)},
        {"product with trailing zeros", untrimmed("5", 0), untrimmed("2" + std::string(40, '0') + "2", 0)},
        {"short by short", untrimmed("25", -1), untrimmed("4", 3, true)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        expectProductOf(row.a, row.b);
        expectProductOf(row.b, row.a);
    }
}

// Short operands have 1 to 10 digits and exponents -20 to 20; long ones have 1 to 2000 digits and
// exponents -1000 to 1000.
TEST(ShortOperand, RandomOperandsMatchGmp)
{
    for (int i = 0; i < 300; ++i) {
        const int shortDigits = 1 + static_cast<int>(testRandom()() % 10);
        const int longDigits = 1 + static_cast<int>(testRandom()() % 2000);
        const BigNumber shortOne = randomNumber(shortDigits, static_cast<int>(testRandom()() % 41) - 20);
        const BigNumber longOne = randomNumber(longDigits, static_cast<int>(testRandom()() % 2001) - 1000);
        SCOPED_TRACE(std::to_string(shortDigits) + " x " + std::to_string(longDigits) + " digits");
        expectProductOf(longOne, shortOne);
    }
}

}  // namespace
