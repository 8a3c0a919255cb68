// Exact sums and differences: the stored digits of the edge cases, and random
// operands of every size against GMP.

#include <gtest/gtest.h>

#include <string>

#include "number/big_number.h"
#include "number/fields.h"
#include "support/decimal_reference.h"

namespace {

// The exact value of a + b (or a - b) from GMP, at the lower last-digit power.
Decimal referenceSum(const BigNumber& a, const BigNumber& b, bool subtract)
{
    // The scale is the lower of the two last-digit powers, so both operands become exact integers
    // in units of 10^scale: 12.5 (last power -1) and 300 (last power 2) give scale -1, so the
    // integers are 125 and 3000.
    const long long scale = std::min(lastPower(a), lastPower(b));
    Integer x;
    Integer y;
    scaledInteger(a, scale, x.value);
    scaledInteger(b, scale, y.value);
    if (subtract) {
        mpz_sub(x.value, x.value, y.value);
    } else {
        mpz_add(x.value, x.value, y.value);
    }
    // The integer sum or difference is read back at the same scale, so the expected value is exact
    // and involves no rounding.
    return valueOf(x.value, scale);
}

// Both forms of each operation agree with GMP and leave their operands alone.
void expectExactSumAndDifference(const BigNumber& a, const BigNumber& b)
{
    // Taken before any operation so that the last check can tell whether plus or minus changed the
    // left operand.
    const Decimal before = valueOf(a);
    const Decimal expectedSum = referenceSum(a, b, false);
    const Decimal expectedDifference = referenceSum(a, b, true);
    EXPECT_EQ(valueOf(a.plus(b)), expectedSum);
    EXPECT_EQ(valueOf(a.minus(b)), expectedDifference);
    EXPECT_EQ(valueOf(a), before);
    // The in-place forms work on a copy, and assign resets that copy between add and subtract, so
    // both are compared with results for the original a.
    BigNumber inPlace(a);
    EXPECT_EQ(valueOf(inPlace.add(b)), expectedSum);
    inPlace.assign(a);
    EXPECT_EQ(valueOf(inPlace.subtract(b)), expectedDifference);
}

}  // namespace

TEST(Addition, KeepsTheDigitsOfEachEdgeCaseAsStored)
{
    struct Case {
        Fields left;
        char operation;
        Fields right;
        Fields expected;
    };
    // Fields are the stored digits, the power of the first digit, and the sign. The expected
    // digits are the result as stored, not trimmed: 0 + 0.05 gives "005" at exponent 0, 0.05 +
    // 0.05 gives "010", and 9.5 + 0.5 gives "100" at exponent 1. A zero result, such as 12345e2
    // plus its negative, comes out as "0" at exponent 0 and positive.
    const Case cases[] = {
        {{"99", 1, false}, '+', {"1", 0, false}, {"100", 2, false}},
        {{"5", 0, false}, '+', {"5", 0, false}, {"10", 1, false}},
        {{"5", -1, false}, '+', {"5", -1, false}, {"10", 0, false}},
        {{"0", 0, false}, '+', {"5", -2, false}, {"005", 0, false}},
        {{"1", 0, false}, '-', {"2", 0, false}, {"1", 0, true}},
        {{"15", 0, false}, '-', {"25", 0, false}, {"1", 0, true}},
        {{"12", 1, false}, '-', {"22", 1, false}, {"1", 1, true}},
        {{"25", -1, false}, '-', {"75", -1, false}, {"5", -1, true}},
        {{"3", 0, false}, '+', {"5", 0, true}, {"2", 0, true}},
        {{"3", 0, true}, '+', {"5", 0, false}, {"2", 0, false}},
        {{"3", 0, false}, '-', {"5", 0, true}, {"8", 0, false}},
        {{"3", 0, true}, '-', {"5", 0, false}, {"8", 0, true}},
        {{"1", 0, false}, '-', {"1", -3, false}, {"999", -1, false}},
        {{"1", 2, false}, '-', {"1", 0, false}, {"99", 1, false}},
        {{"12345", 2, false}, '+', {"12345", 2, true}, {"0", 0, false}},
        {{"5", -1, false}, '-', {"05", 0, false}, {"0", 0, false}},
        {{"05", 0, false}, '-', {"5", -1, false}, {"0", 0, false}},
        {{"0", 0, false}, '-', {"5", -1, false}, {"5", -1, true}},
        {{"5", -1, true}, '+', {"0", 0, false}, {"5", -1, true}},
        {{"5", 3, false}, '+', {"5", -2, false}, {"500005", 3, false}},
        {{"5", -2, false}, '+', {"5", 3, false}, {"500005", 3, false}},
        {{"5", -2, false}, '-', {"5", 3, false}, {"499995", 3, true}},
        {{"005", 0, false}, '+', {"5", -2, false}, {"010", 0, false}},
        {{"9", 0, false}, '+', {"1", -1, false}, {"91", 0, false}},
        {{"95", 0, false}, '+', {"5", -1, false}, {"100", 1, false}},
    };
    for (const Case& c : cases) {
        BigNumber left = c.left.number();
        BigNumber right = c.right.number();
        SCOPED_TRACE(std::string(c.left.digits) + c.operation + c.right.digits);
        BigNumber result = c.operation == '+' ? left.plus(right) : left.minus(right);
        EXPECT_EQ(storedDigits(result), c.expected.digits);
        EXPECT_EQ(result.exponent, c.expected.exponent);
        EXPECT_EQ(result.negative != 0, c.expected.negative);
        // Each in-place form starts from a fresh copy of the left operand and must store the same
        // digits, exponent and sign as plus or minus.
        BigNumber inPlace = c.left.number();
        if (c.operation == '+') {
            inPlace.add(right);
        } else {
            inPlace.subtract(right);
        }
        EXPECT_EQ(storedDigits(inPlace), c.expected.digits);
        EXPECT_EQ(inPlace.exponent, c.expected.exponent);
        EXPECT_EQ(inPlace.negative, result.negative);
    }
}

TEST(Addition, WideningAndComplementKeepTheirDefinitions)
{
    // appendZeros adds zeros after the last digit and keeps the exponent. prependZeros adds zeros
    // before the first digit and raises the exponent by as many. The value 12.5 therefore survives
    // both. A count of zero leaves the digits as they are.
    BigNumber number = untrimmed("125", 1);
    number.appendZeros(2);
    EXPECT_EQ(storedDigits(number), "12500");
    EXPECT_EQ(number.exponent, 1);
    number.prependZeros(3);
    EXPECT_EQ(storedDigits(number), "00012500");
    EXPECT_EQ(number.exponent, 4);
    number.appendZeros(0);
    number.prependZeros(0);
    EXPECT_EQ(storedDigits(number), "00012500");

    struct Case {
        const char* digits;
        const char* complement;
    };
    // The complement is 10^n minus the stored digits at their own width n. So 123 gives 1000 - 123
    // = 877, 999 gives 001, and 0120 gives 9880. All-zero strings keep their width and stay zeros.
    const Case cases[] = {
        {"1", "9"}, {"5", "5"}, {"90", "10"}, {"0", "0"}, {"00", "00"},
        {"123", "877"}, {"0120", "9880"}, {"999", "001"},
    };
    for (const Case& c : cases) {
        BigNumber value = untrimmed(c.digits, 0);
        value.tensComplement();
        EXPECT_EQ(storedDigits(value), c.complement) << c.digits;
    }
}

TEST(Addition, RandomOperandsAgreeWithGmp)
{
    for (int trial = 0; trial < 400; ++trial) {
        // Even trials keep the exponents close, so the digits of the operands overlap. Odd trials
        // spread them far apart, so the sum often has a long gap between the two operands.
        const int spread = trial % 2 == 0 ? 5 : 3000;  // exponents close or far apart
        BigNumber a = randomNumber(1 + randomBelow(1500), randomBelow(2 * spread) - spread);
        BigNumber b = randomNumber(1 + randomBelow(1500), randomBelow(2 * spread) - spread);
        SCOPED_TRACE(trial);
        expectExactSumAndDifference(a, b);
        // Pairing a with itself makes the difference exactly zero, whatever the length and
        // exponent.
        expectExactSumAndDifference(a, a);
    }
}

TEST(Addition, UntrimmedSumsAreValidOperands)
{
    // Sums from plus may keep leading zeros, as the edge cases show. Here they are fed back in on
    // either side and against themselves.
    for (int trial = 0; trial < 200; ++trial) {
        BigNumber a = randomNumber(1 + randomBelow(200), randomBelow(40) - 20);
        BigNumber b = randomNumber(1 + randomBelow(200), randomBelow(40) - 20);
        BigNumber c = randomNumber(1 + randomBelow(200), randomBelow(40) - 20);
        BigNumber sum = a.plus(b);
        SCOPED_TRACE(trial);
        expectExactSumAndDifference(sum, c);
        expectExactSumAndDifference(c, sum);
        expectExactSumAndDifference(sum, sum);
    }
}

TEST(Addition, LongOperandsAgreeWithGmp)
{
    // The pairs are two equal long operands, a long operand with a short one, and a million digits
    // against one digit fewer.
    const int lengths[][2] = {{100000, 100000}, {100000, 7}, {1000000, 999999}};
    for (const auto& length : lengths) {
        BigNumber a = randomNumber(length[0], randomBelow(1000));
        BigNumber b = randomNumber(length[1], randomBelow(1000) - 500);
        SCOPED_TRACE(length[0]);
        expectExactSumAndDifference(a, b);
    }
}
