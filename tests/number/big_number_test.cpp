// The value type: construction, trimmed form, copies, toInt and the clean-up
// of long digit runs.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "number/big_number.h"
#include "number/fields.h"
#include "support/decimal_reference.h"

namespace {

// Stored fields of a number: digits as characters, exponent, sign.
std::string repeat(char digit, int count)
{
    // Builds the long runs of nines and zeros that the round-digit-runs cases need.
    return std::string(count, digit);
}

}  // namespace

TEST(IntConstructor, GivesTheTrimmedDigitsOfTheInt)
{
    struct Case {
        int value;
        Fields expected;
    };
    // INT_MIN has a magnitude one above INT_MAX, so it is stored as the ten digits 2147483648 with
    // the sign set. 1200 keeps only "12", at exponent 3.
    const Case cases[] = {
        {0, {"0", 0, false}},
        {1, {"1", 0, false}},
        {-25, {"25", 1, true}},
        {1200, {"12", 3, false}},
        {1000000000, {"1", 9, false}},
        {2147483647, {"2147483647", 9, false}},
        {-2147483647, {"2147483647", 9, true}},
        {INT_MIN, {"2147483648", 9, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        expectFields(BigNumber(c.value), c.expected);
        // The number starts at 77, so assign has to replace existing digits, including with 0.
        BigNumber assigned(77);
        assigned.assign(c.value);
        expectFields(assigned, c.expected);
    }
}

TEST(Trim, DropsLeadingAndTrailingZerosAndHasOneZeroForm)
{
    struct Case {
        Fields before;
        Fields after;
    };
    // Leading zeros lower the exponent: "00120" at 4 becomes "12" at 2. Zero in any form, "0" at
    // exponent 5 and negative, "000", or no digits at all, trims to "0" at exponent 0 and
    // positive.
    const Case cases[] = {
        {{"00120", 4, false}, {"12", 2, false}},
        {{"0", 5, true}, {"0", 0, false}},
        {{"000", 3, false}, {"0", 0, false}},
        {{"", 7, true}, {"0", 0, false}},
        {{"5", -3, true}, {"5", -3, true}},
        {{"0050", -1, false}, {"5", -3, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.digits);
        BigNumber number = c.before.number();
        number.trim();
        expectFields(number, c.after);
    }
}

TEST(Copy, CopiesTheDigitsButNotTheRendering)
{
    // After toText renders "-12.5", the copy gets a different digit array and an empty text.
    // Rendering or assigning the copy leaves the original's text as it was.
    BigNumber original("-12.5");
    original.toText();
    BigNumber copy(original);
    EXPECT_NE(copy.digits, original.digits);
    EXPECT_EQ(valueOf(copy), valueOf(original));
    EXPECT_STREQ(copy.text, "");
    copy.assign(99);
    EXPECT_STREQ(copy.toText(), "99");
    EXPECT_STREQ(original.text, "-12.5");
}

TEST(Assign, ToItselfLeavesTheNumberUnchangedAndKeepsTheTextBuffer)
{
    // Assigning the number to itself through both assign and operator= must leave 123456 at
    // exponent 2. The saved pointer shows that the text buffer stays the same, also when a
    // different value is assigned afterwards.
    BigNumber number("123.456");
    number.toText();
    const char* buffer = number.text;
    const BigNumber& same = number;
    number.assign(same);
    number = same;
    expectFields(number, {"123456", 2, false});
    EXPECT_EQ(number.text, buffer);
    number.assign(BigNumber(-5));
    expectFields(number, {"5", 0, true});
    EXPECT_EQ(number.text, buffer);
}

TEST(ToInt, ConvertsIntegersAndTruncatesFractionsTowardZero)
{
    struct Case {
        const char* text;
        int expected;
    };
    // A ten-digit value gives 0 here, while nine digits convert. Fractions are cut toward zero:
    // 2.7 gives 2, -2.7 gives -2 and -0.9 gives 0.
    const Case cases[] = {
        {"999999999", 999999999}, {"1000000000", 0}, {"-999999999", -999999999},
        {"0.5", 0},   {"-7", -7},   {"1200", 1200}, {"0", 0},
        {"1e8", 100000000},        {"2.7", 2},     {"-2.7", -2},
        {"12.5", 12}, {"-0.9", 0},  {"123456789.987", 123456789},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BigNumber(c.text).toInt(), c.expected);
    }
}

TEST(RoundDigitRuns, CutsZeroRunsAndRoundsNineRunsLongerThanTheLimit)
{
    struct Case {
        const char* name;
        Fields before;
        int maxRun;
        Fields after;
    };
    // In the fraction, a run of more than maxRun zeros cuts the number there. A run of more than
    // maxRun nines drops the run and raises the digit before it, carrying as far as needed:
    // 199.9..9 becomes 200, stored as "2" at exponent 2. A run of exactly maxRun is kept. The
    // first run that qualifies decides, so 1.5, 50 nines, 101 zeros keeps the 50 nines unrounded.
    // A digit raised by rounding does not start a new run.
    const Case cases[] = {
        {"0.9..9, 1024 nines", {repeat('9', 1024), -1, false}, 100, {"1", 0, false}},
        {"9.9..9 becomes 10", {repeat('9', 1024), 0, false}, 100, {"1", 1, false}},
        {"0.000999..9 becomes 0.001", {repeat('9', 150), -4, false}, 100, {"1", -3, false}},
        {"2.0..07, 150 zeros", {"2" + repeat('0', 150) + "7", 0, false}, 100, {"2", 0, false}},
        {"1.2 and 150 nines", {"12" + repeat('9', 150), 0, false}, 100, {"13", 0, false}},
        {"-1.2 and 150 nines", {"12" + repeat('9', 150), 0, true}, 100, {"13", 0, true}},
        {"3.0..04, exactly 100 zeros", {"3" + repeat('0', 100) + "4", 0, false}, 100,
         {"3" + repeat('0', 100) + "4", 0, false}},
        {"1.2, exactly 100 nines", {"12" + repeat('9', 100), 0, false}, 100,
         {"12" + repeat('9', 100), 0, false}},
        {"1.2, 101 nines", {"12" + repeat('9', 101), 0, false}, 100, {"13", 0, false}},
        {"3.0..04, 101 zeros", {"3" + repeat('0', 101) + "4", 0, false}, 100, {"3", 0, false}},
        {"1/3 to 1024 digits", {repeat('3', 1024), -1, false}, 100, {repeat('3', 1024), -1, false}},
        {"integer", {"12", 5, false}, 100, {"12", 5, false}},
        {"integer digits are never scanned", {"1" + repeat('0', 150) + "1", 151, false}, 100,
         {"1" + repeat('0', 150) + "1", 151, false}},
        {"carry into the integer part", {"199" + repeat('9', 101), 2, false}, 100, {"2", 2, false}},
        {"carry through every digit", {"99" + repeat('9', 101), 1, false}, 100, {"1", 2, false}},
        {"nines after a zero round the zero up", {"120" + repeat('9', 101), 0, false}, 100,
         {"121", 0, false}},
        {"fault: 1.5, 50 nines, 101 zeros, 3", {"15" + repeat('9', 50) + repeat('0', 101) + "3", 0, false},
         100, {"15" + repeat('9', 50), 0, false}},
        {"fault: 1.5, 50 zeros, 101 nines, 3", {"15" + repeat('0', 50) + repeat('9', 101) + "3", 0, false},
         100, {"15" + repeat('0', 49) + "1", 0, false}},
        {"a raised digit starts no run", {"15" + repeat('9', 100) + "8" + repeat('9', 101), 0, false}, 100,
         {"15" + repeat('9', 101), 0, false}},
        {"two zero runs", {"17" + repeat('0', 101) + "5" + repeat('0', 101) + "3", 0, false}, 100,
         {"17", 0, false}},
        {"small limit, nines", {"12999", 0, false}, 2, {"13", 0, false}},
        {"small limit, zeros", {"120005", 0, false}, 2, {"12", 0, false}},
        {"untrimmed sum: zeros then 7", {"0" + repeat('0', 150) + "7", 0, false}, 100,
         {"7", -151, false}},
        {"untrimmed sum: 0.599..9", {"05" + repeat('9', 150), 0, false}, 100, {"6", -1, false}},
        {"untrimmed zero run to the first digit", {repeat('0', 150), 0, true}, 100, {"0", 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BigNumber number = c.before.number();
        number.roundDigitRuns(c.maxRun);
        expectFields(number, c.after);
    }
}

// The in-place operations read their operand as a constant reference, which may be
// the receiver itself: the result is made whole before it replaces the receiver.
// Lengths around each way a product takes (one linear pass up to nine digits, digit
// by digit below 24, the transform above).
TEST(InPlaceOperations, TakeTheReceiverItselfAsTheOperand)
{
    // Each result is checked against values computed from the untouched original: the square,
    // twice the value, zero, and the quotient at 50 digits, where a separate copy serves as the
    // divisor.
    for (const int length : {1, 9, 10, 23, 24, 500, 3000}) {
        SCOPED_TRACE(length);
        const BigNumber original = randomOperand(length, length / 2 - 7, length % 2 == 1);
        BigNumber number(original);
        number.multiply(number);
        EXPECT_EQ(valueOf(number), referenceProduct(original, original));
        number = original;
        number.add(number);
        EXPECT_EQ(valueOf(number), referenceProduct(original, BigNumber(2)));
        number = original;
        number.subtract(number);
        EXPECT_EQ(valueOf(number), valueOf(g_zero));
        number = original;
        number.divide(number, 50);
        EXPECT_TRUE(sameNumber(number, original.dividedBy(BigNumber(original), 50)));
    }
    // The receiver serves as both base and exponent, and the result is compared with integerPower
    // of the same int.
    for (const int value : {7, -3, 12}) {
        SCOPED_TRACE(value);
        BigNumber number(value);
        number.power(number, 30);
        EXPECT_TRUE(sameNumber(number, BigNumber(value).integerPower(value, 30)));
    }
    BigNumber seven(7);
    seven.power(seven, 30);
    // Seven raised to itself is 7^7 = 823543, an exact value that needs no reference library.
    EXPECT_EQ(valueOf(seven), valueOf(BigNumber(823543)));
}
