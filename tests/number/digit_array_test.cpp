/*
 * Tests BigNumber's digit array. It checks that cutToDigits truncates both a const number and a
 * temporary, that trimInPlace agrees with trim(), and that moves hand over the array. The fixture
 * sets g_displayDigits to 0 so toText shows every digit, and writes 25 back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "number/settings.h"
#include "support/number_fields.h"

namespace {

std::vector<double> digitsOf(const BigNumber& number)
{
    // Copies exactly the first `length` stored digits.
    return std::vector<double>(number.digits, number.digits + number.length);
}

class DigitArrayTest : public ::testing::Test {
protected:
    void SetUp() override { g_displayDigits = 0; }  // every digit
    // Writes 25 rather than the value SetUp found, so later tests see 25 whatever it held before.
    void TearDown() override { g_displayDigits = 25; }
};

// Both forms cut the same way: toward zero, never rounded, trailing zeros
// trimmed, leading zero digits (as a sum such as 0 + 0.001234 keeps them) not
// counted.
TEST_F(DigitArrayTest, CutToDigitsTruncatesSignificantDigits)
{
    const struct {
        BigNumber number;
        int digits;
        const char* cut;
    } cases[] = {
        {BigNumber("3.14159"), 3, "3.14"},
        {BigNumber("3.14159"), 10, "3.14159"},
        {BigNumber("-2.71828"), 4, "-2.718"},
        {BigNumber("1999"), 2, "1900"},
        {BigNumber("1.0009"), 4, "1"},
        {BigNumber("0"), 5, "0"},
        {untrimmed("0001234", 0), 2, ".0012"},
        {untrimmed("000", 2, true), 3, "0"},
    };
    // "1999" cut to 2 digits gives "1900", not "2000", because the cut goes toward zero.
    for (const auto& c : cases) {
        BigNumber copied = cutToDigits(c.number, c.digits);
        // One cut takes a const number and the other a temporary copy; each must come out trimmed
        // with the same text.
        BigNumber inPlace = cutToDigits(BigNumber(c.number), c.digits);
        for (BigNumber* cut : {&copied, &inPlace}) {
            EXPECT_TRUE(isTrimmed(*cut)) << c.cut;
            EXPECT_STREQ(cut->toText(), c.cut);
        }
    }
}

TEST_F(DigitArrayTest, TrimInPlaceGivesTheTrimmedForm)
{
    struct {
        BigNumber number;
        std::vector<double> digits;
        int exponent;
    } cases[] = {
        {untrimmed("00120", 4), {1, 2}, 2},
        {untrimmed("5", -3), {5}, -3},
        {untrimmed("0000", 7, true), {0}, 0},
        {untrimmed("0", 0), {0}, 0},
        {untrimmed("9000", 3, true), {9}, 3},
    };
    for (auto& c : cases) {
        BigNumber expected(c.number);
        // The expectation is trim() run on a copy of the same untrimmed input; all-zero inputs end
        // as the single digit 0 at exponent 0.
        expected.trim();
        trimInPlace(c.number);
        EXPECT_EQ(digitsOf(c.number), c.digits);
        EXPECT_EQ(c.number.exponent, c.exponent);
        EXPECT_EQ(digitsOf(c.number), digitsOf(expected));
        EXPECT_EQ(c.number.negative, expected.negative);
    }
}

TEST_F(DigitArrayTest, MovesTakeTheDigitArray)
{
    BigNumber number("-12.5");
    // The address is kept so the moved-to number can be checked for the same array.
    const double* array = number.digits;
    BigNumber value = std::move(number);
    EXPECT_EQ(value.digits, array);  // the same array, not a copy
    EXPECT_STREQ(value.toText(), "-12.5");
    // The moved-from number is left as a trimmed zero.
    EXPECT_TRUE(isTrimmed(number));
    EXPECT_STREQ(number.toText(), "0");

    BigNumber target(7);
    target = std::move(value);
    EXPECT_STREQ(target.toText(), "-12.5");
    // After the move assignment the source reads 7, the target's former value, so the test expects
    // the two to trade contents.
    EXPECT_STREQ(value.toText(), "7");
}

}  // namespace
