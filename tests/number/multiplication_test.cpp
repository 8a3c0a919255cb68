// Exact products and squares: the stored digits of the edge cases, and random
// operands up to millions of digits against GMP.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "number/big_number.h"
#include "number/fields.h"
#include "number/engine_globals.h"
#include "support/decimal_reference.h"

namespace {

// times, multiply and (for equal operands) square all agree with GMP, and the
// results are trimmed.
void expectExactProduct(const BigNumber& a, const BigNumber& b)
{
    const Decimal expected = referenceProduct(a, b);
    BigNumber product = a.times(b);
    EXPECT_EQ(valueOf(product), expected);
    EXPECT_NE(product.digits[0], 0.0);
    EXPECT_NE(product.digits[product.length - 1], 0.0);
}

void expectExactSquare(const BigNumber& a)
{
    EXPECT_EQ(valueOf(a.square()), referenceProduct(a, a));
}

}  // namespace

TEST(Multiplication, EdgeCasesGiveTheirDigitsExponentAndSign)
{
    struct Case {
        Fields left;
        Fields right;
        Fields product;
    };
    const Case cases[] = {
        {{"9", 0, false}, {"9", 0, false}, {"81", 1, false}},
        {{"99", 1, false}, {"99", 1, false}, {"9801", 3, false}},
        {{"5", -1, false}, {"2", -1, false}, {"1", -1, false}},
        {{"5", -2, false}, {"5", -2, false}, {"25", -3, false}},
        {{"3", 0, true}, {"4", 0, false}, {"12", 1, true}},
        {{"3", 0, true}, {"4", 0, true}, {"12", 1, false}},
        {{"5", 0, true}, {"0", 0, false}, {"0", 0, false}},
        {{"0", 0, false}, {"123", 2, true}, {"0", 0, false}},
        {{"1", 0, false}, {"123", -7, true}, {"123", -7, true}},
        {{"005", 0, false}, {"02", 0, false}, {"1", -2, false}},
        {{"10", 0, false}, {"5", 0, false}, {"5", 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left.digits) + " x " + c.right.digits);
        BigNumber left = c.left.number();
        expectFields(left.times(c.right.number()), c.product);
        left.multiply(c.right.number());
        expectFields(left, c.product);
    }
}

TEST(Multiplication, SquaresAreNeverNegative)
{
    struct Case {
        Fields operand;
        Fields square;
    };
    const Case cases[] = {
        {{"7", 0, true}, {"49", 1, false}},
        {{"3", -1, false}, {"9", -2, false}},
        {{"0", 0, false}, {"0", 0, false}},
        {{"99", 1, true}, {"9801", 3, false}},
        {{"9", 0, false}, {"81", 1, false}},
        {{"999", 2, false}, {"998001", 5, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operand.digits);
        expectFields(c.operand.number().square(), c.square);
    }
}

TEST(Multiplication, ANumberTimesItselfInPlaceIsItsSquare)
{
    BigNumber number = randomNumber(777, -100);
    const Decimal square = valueOf(number.square());
    number.multiply(number);
    EXPECT_EQ(valueOf(number), square);
}

TEST(MultiplyByInt, GivesTheMagnitudeOfTheProduct)
{
    struct Case {
        Fields receiver;
        int factor;
        Fields product;
    };
    const Case cases[] = {
        {{"12", 1, false}, 25, {"3", 2, false}},
        {{"12345", 2, false}, 0, {"0", 0, false}},
        {{"12345", -2, false}, 1, {"12345", -2, false}},
        {{"999999999", 8, false}, 2147483647, {"2147483644852516353", 18, false}},
        {{"5", -1, false}, 2, {"1", 0, false}},
        // Negative receivers and factors count by their magnitude.
        {{"12", 1, true}, 25, {"3", 2, false}},
        {{"12", 1, false}, -25, {"3", 2, false}},
        {{"1", 0, false}, -2147483647 - 1, {"2147483648", 9, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        BigNumber number = c.receiver.number();
        expectFields(number.multiplyByInt(c.factor), c.product);
    }
}

TEST(MultiplyByInt, RandomReceiversAgreeWithGmp)
{
    for (int trial = 0; trial < 200; ++trial) {
        BigNumber number = randomNumber(1 + randomBelow(2000), randomBelow(200) - 100);
        number.negative = 0;
        const int factor = static_cast<int>(testRandom()() % 2147483647u);
        const Decimal expected = referenceProduct(number, BigNumber(factor));
        EXPECT_EQ(valueOf(number.multiplyByInt(factor)), expected) << factor;
    }
}

TEST(Multiplication, RandomOperandsAgreeWithGmp)
{
    for (int trial = 0; trial < 300; ++trial) {
        BigNumber a = randomNumber(1 + randomBelow(3000), randomBelow(2000) - 1000);
        BigNumber b = randomNumber(1 + randomBelow(trial % 3 == 0 ? 30 : 3000), randomBelow(2000) - 1000);
        SCOPED_TRACE(trial);
        expectExactProduct(a, b);
        expectExactSquare(a);
    }
}

// With a rounding margin no result can meet, the program's engine remakes every
// product by its exact path, and a product of numbers is still exact.
TEST(Multiplication, ProductsThroughTheExactPathAreExact)
{
    g_fft.roundingMargin = -1.0;
    const long long before = g_fft.exactFallbacks;
    BigNumber a = randomNumber(4000, 3);
    BigNumber b = randomNumber(3000, -9);
    const Decimal product = valueOf(a.times(b));
    g_fft.roundingMargin = kRoundingMargin;
    EXPECT_EQ(product, referenceProduct(a, b));
    EXPECT_GT(g_fft.exactFallbacks, before);
}

TEST(Multiplication, LongOperandsAgreeWithGmp)
{
    const int lengths[][2] = {{100000, 100000}, {100000, 3}, {250000, 99999}, {1000000, 1000000}};
    for (const auto& length : lengths) {
        SCOPED_TRACE(length[0]);
        BigNumber a = randomNumber(length[0], 5);
        BigNumber b = randomNumber(length[1], -70);
        expectExactProduct(a, b);
        expectExactSquare(b);
    }
}

TEST(Multiplication, NinesOnlyOperandsAreExact)
{
    // All-nines operands give the largest convolution sums of their length.
    for (int length : {1000, 100000, 1000000, 2000000}) {
        SCOPED_TRACE(length);
        BigNumber nines = repeatedDigit('9', length, length - 1);
        expectExactProduct(nines, nines);
        expectExactSquare(nines);
        std::cout << length << " nines squared: largest rounding error "
                  << g_fft.largestRoundingError << "\n";
    }
}

// Lengths just below and above each change of the transform's shape: the
// engine's starting size (products of 2^21 digits), the change from four to
// three digits a coefficient (2^22), and the largest transform (3 x 2^22
// digits), past which products are taken in pieces. All-nines operands give
// the largest sums of their length, and so the largest rounding errors.
TEST(Multiplication, ProductsAtEachTransformBoundaryAreExact)
{
    const int lengths[][2] = {
        {1048576, 1048576}, {1048576, 1048577}, {2097152, 2097152},
        {2097152, 2097153}, {6291456, 6291456}, {6291456, 6291457},
    };
    for (const auto& length : lengths) {
        SCOPED_TRACE(std::to_string(length[0]) + " x " + std::to_string(length[1]));
        const BigNumber nines = repeatedDigit('9', length[0], 12);
        const BigNumber other = length[0] == length[1] ? nines : randomNumber(length[1], -3);
        const long long fallbacks = g_fft.exactFallbacks;
        expectExactProduct(nines, other);
        EXPECT_EQ(g_fft.exactFallbacks, fallbacks);
        EXPECT_LE(g_fft.size, kMaxTransformPoints);
        std::cout << length[0] << " x " << length[1] << " digits: engine at " << g_fft.size
                  << " points, largest rounding error " << g_fft.largestRoundingError << "\n";
    }
}
