#include "number/big_number.h"

#include "fft/cancellation.h"
#include "fft/carry.h"
#include "fft/fft_engine.h"

#include <algorithm>
#include <cmath>

namespace {

// Digits in front of a multiplyByInt product: one more than the ten digits
// of the largest 32-bit magnitude, for the carries.
constexpr int kIntProductRoom = 11;  // digits

// A product made from the engine's digits, which it takes over without a
// copy. They are the integer product of two digit arrays of `count` digits
// together, from its first nonzero digit on; the first of those `count`
// places stands at the power exponentSum + 1 (the two leading digits
// multiply to the power exponentSum, and their product may carry one place
// higher). Only trailing zeros are left for trim, which copies.
BigNumber productFromDigits(double* digits, int length, int count, int exponentSum, bool negative)
{
    BigNumber product;
    delete[] product.digits;
    product.digits = digits;
    product.length = length;
    product.exponent = exponentSum + 1 - (count - length);
    product.negative = negative ? 1 : 0;
    if (digits[length - 1] == 0.0) {
        product.trim();
    }
    return product;
}

}  // namespace

// Exact: every digit of the product stays; at most length + other.length.
BigNumber BigNumber::times(BigNumber other) const
{
    int productLength = 0;
    double* product = g_fft.convolve(digits, length, other.digits, other.length, productLength);
    return productFromDigits(product, productLength, length + other.length, exponent + other.exponent,
                             (negative != 0) != (other.negative != 0));
}

BigNumber& BigNumber::multiply(BigNumber other)
{
    assign(times(other));
    return *this;
}

// Exact, never negative; two transforms instead of three.
BigNumber BigNumber::square() const
{
    int productLength = 0;
    double* product = g_fft.convolveSelf(digits, length, productLength);
    return productFromDigits(product, productLength, 2 * length, 2 * exponent, false);
}

// This number's magnitude times |factor|, without a transform: each digit
// times the factor, then one carry pass. Every intermediate is an integer
// below 9 x 2^31 plus a carry below 2^31, far below 2^53, so the doubles are
// exact. The result is never negative.
BigNumber& BigNumber::multiplyByInt(int factor)
{
    throwIfCancelled();
    const int count = length + kIntProductRoom;
    BigNumber product;
    double* d = new double[count];
    const double f = std::fabs(static_cast<double>(factor));
    std::fill(d, d + kIntProductRoom, 0.0);
    for (int k = 0; k < length; ++k) {
        d[kIntProductRoom + k] = f * digits[k];
    }
    carryInBase<10>([d, count](int m) -> double& { return d[count - 1 - m]; }, count);
    delete[] product.digits;
    product.digits = d;
    product.length = count;
    product.exponent = exponent + kIntProductRoom;
    product.trim();
    assign(product);
    return *this;
}
