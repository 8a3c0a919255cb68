// Size bounds of sums, products and squares: the limits they are checked
// against, and that no result ever exceeds its bound.

#include <gtest/gtest.h>

#include <cstdlib>

#include "number/big_number.h"
#include "number/result_size.h"
#include "support/decimal_reference.h"

namespace {

// A number that claims `length` digits; sizes read only length and exponent,
// so no digits need to exist. The claim is withdrawn before destruction.
class Shape {
public:
    // The BigNumber holds one real digit, "1" at the given exponent; only `length` is then
    // overwritten with the claimed count.
    Shape(int length, int exponent) : number(untrimmed("1", exponent))
    {
        number.length = length;
    }
    // The destructor puts the length back to the one digit that exists, so the number is torn down
    // by its true size.
    ~Shape() { number.length = 1; }
    // Copying is barred so that only this object carries the claimed length and resets it.
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    BigNumber number;
};

// One row: the shapes (length, exponent) of two operands and the ResultSize expected for them,
// with whether it fits the limits.
struct Case {
    const char* name;
    int lengthA;
    int exponentA;
    int lengthB;
    int exponentB;
    long long digits;
    long long exponent;
    bool fits;
};

void expectSize(const ResultSize& size, const Case& c)
{
    EXPECT_EQ(size.digits, c.digits);
    EXPECT_EQ(size.exponent, c.exponent);
    EXPECT_EQ(size.fits(), c.fits);
}

}  // namespace

// A sum spans from the higher operand's top exponent down to the lower one's, plus one carry
// digit: 123 + 0.001 covers exponents 2 to -3, six digits, plus one gives 7, with exponent 2 + 1 =
// 3. The digit limit is 50000000 and the exponent limit 2000000000: 49999999 digits at exponent
// 49999998 with 1 gives 50000000 and fits, one more fails.
TEST(ResultSize, SumsSpanBothOperandsAndOneCarryDigit)
{
    const Case cases[] = {
        {"123 + 0.001", 3, 2, 1, -3, 7, 3, true},
        {"1e2000000000 + 1", 1, 2000000000, 1, 0, 2000000002, 2000000001, false},
        {"1 + 1e-2000000000", 1, 0, 1, -2000000000, 2000000002, 2000000000, false},
        {"exponents near the limit", 1, 1999999999, 1, 1999999999, 2, 2000000000, true},
        {"exponent past the limit", 1, 2000000000, 1, 0, 2000000002, 2000000001, false},
        {"long operands at the limit", 49999999, 49999998, 1, 0, 50000000, 49999999, true},
        {"long operands past the limit", 50000000, 49999999, 1, 0, 50000001, 50000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape a(c.lengthA, c.exponentA);
        Shape b(c.lengthB, c.exponentB);
        // Both orders are checked, so the bound must not depend on which operand comes first.
        expectSize(sizeOfSum(a.number, b.number), c);
        expectSize(sizeOfSum(b.number, a.number), c);
    }
}

// Lengths add, so 25000000 + 25000000 = 50000000 fits and one more digit does not. The exponent
// bound follows the larger magnitude: 1e9 and 1e9 give 2000000000 + 1, past the limit, while -1e9
// and -1e9 give 2000000000 and fit.
TEST(ResultSize, ProductsHoldBothLengthsAndTheExponentSumPlusOne)
{
    const Case cases[] = {
        {"50 million digits", 25000000, 0, 25000000, 0, 50000000, 1, true},
        {"one digit more", 25000001, 0, 25000000, 0, 50000001, 1, false},
        {"exponents 1e9 and 1e9", 1, 1000000000, 1, 1000000000, 2, 2000000001, false},
        {"exponents just inside", 1, 999999999, 1, 1000000000, 2, 2000000000, true},
        {"negative exponents", 1, -1000000000, 1, -1000000000, 2, 2000000000, true},
        {"negative exponents past", 1, -1000000001, 1, -1000000000, 2, 2000000001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape a(c.lengthA, c.exponentA);
        Shape b(c.lengthB, c.exponentB);
        expectSize(sizeOfProduct(a.number, b.number), c);
        // A square is the product of an operand with itself, so its bound is checked only on rows
        // whose two shapes are equal.
        if (c.lengthA == c.lengthB && c.exponentA == c.exponentB) {
            expectSize(sizeOfSquare(a.number), c);
        }
    }
}

// An untrimmed sum keeps the leading zeros of its alignment (0 + 0.002 holds the
// digits 0, 0, 0, 2 at the exponent 0); a product drops them, so its exponent
// follows the operands' first nonzero digits, not their stored exponents.
TEST(ResultSize, ProductsOfUntrimmedSumsGoByTheFirstNonzeroDigit)
{
    const struct {
        const char* name;
        const char* digitsA;
        int exponentA;
        const char* digitsB;
        int exponentB;
    } cases[] = {
        {"0.002 x 3e-40", "0002", 0, "3", -40},
        {"0.0000007 x 0.05, both untrimmed", "00000007", 0, "005", 0},
        {"5e30 x 0.0009", "5", 30, "00009", 0},
        {"1.50 x 0.001", "150", 0, "0001", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BigNumber a = untrimmed(c.digitsA, c.exponentA);
        const BigNumber b = untrimmed(c.digitsB, c.exponentB);
        // The real product is computed so that the bound can be compared with an actual result,
        // not only with fixed numbers.
        const BigNumber product = a.times(b);
        const ResultSize size = sizeOfProduct(a, b);
        EXPECT_LE(product.length, size.digits);
        EXPECT_LE(std::llabs(product.exponent), size.exponent);
        // The bound may lie at most one above the actual exponent's magnitude. For example, 0.002
        // x 3e-40 is 6e-43, so the bound must be 43 or 44.
        EXPECT_GE(std::llabs(product.exponent) + 1, size.exponent) << "the bound stays tight";
        const BigNumber square = a.square();
        EXPECT_LE(std::llabs(square.exponent), sizeOfSquare(a).exponent);
    }
}

TEST(ResultSize, NoResultExceedsItsBound)
{
    // Gives a value from 0 to bound - 1. The lengths below are therefore 1 to 60 digits, and the
    // exponents -60 to 59.
    auto below = [](int bound) { return static_cast<int>(testRandom()() % static_cast<unsigned>(bound)); };
    auto within = [](const BigNumber& result, const ResultSize& size) {
        EXPECT_LE(result.length, size.digits);
        EXPECT_LE(std::llabs(result.exponent), size.exponent);
    };
    for (int trial = 0; trial < 300; ++trial) {
        BigNumber a = randomNumber(1 + below(60), below(120) - 60);
        BigNumber b = randomNumber(1 + below(60), below(120) - 60);
        // On every third trial b is -a, so the sum cancels to zero and the difference doubles a.
        if (trial % 3 == 0) {
            b = a;
            b.negative = !a.negative;
        }
        SCOPED_TRACE(trial);
        within(a.plus(b), sizeOfSum(a, b));
        // A difference is held to the sum's bound, since it is a sum with one sign flipped.
        within(a.minus(b), sizeOfSum(a, b));
        within(a.times(b), sizeOfProduct(a, b));
        within(a.square(), sizeOfSquare(a));
    }
}
