#include "number/big_number.h"

namespace {

// Ranges up to this many factors are multiplied one machine int at a time;
// longer ones are halved so the big products meet operands of like size.
constexpr int kLeafFactors = 64;  // factors

// b x (b - 1) x ... x (a + 1), one linear pass per factor.
BigNumber leafProduct(int a, int b)
{
    BigNumber product(b);
    for (int factor = b - 1; factor > a; --factor) {
        product.multiplyByInt(factor);
    }
    return product;
}

// The product of a range of positive factors, 0 <= a < b.
BigNumber positiveRangeProduct(int a, int b)
{
    const int count = b - a;
    if (count <= kLeafFactors) {
        return leafProduct(a, b);
    }
    const int middle = a + count / 2;  // (a + b) / 2, without overflowing an int
    const BigNumber upper = positiveRangeProduct(middle, b);
    const BigNumber lower = positiveRangeProduct(a, middle);
    return lower.times(upper);
}

}  // namespace

// Exact. n! for n = toInt() of this number; 1 for every n <= 1, which covers
// negative values, fractions below 1 and magnitudes of 10^9 or more.
BigNumber BigNumber::factorial() const
{
    const int n = toInt();
    if (n <= 1) {
        return g_one;
    }
    return rangeProduct(0, n);
}

// Exact for every pair of ints: an empty range (b <= a) gives 1, a range
// through 0 gives 0, and a range of negative factors the product of their
// magnitudes with the sign of their count.
BigNumber rangeProduct(int a, int b)
{
    if (b <= a) {
        return g_one;
    }
    if (a >= 0) {
        return positiveRangeProduct(a, b);
    }
    if (b >= 0) {
        return g_zero;
    }
    BigNumber product = positiveRangeProduct(-(b + 1), -(a + 1));
    product.negative = (b - a) % 2;
    return product;
}
