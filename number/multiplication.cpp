#include "number/big_number.h"

#include "fft/cancellation.h"
#include "fft/carry.h"
#include "fft/schoolbook.h"
#include "number/engine_globals.h"

#include <algorithm>
#include <cmath>

// Products pick their way by size, the shorter operand deciding:
//   at most kShortOperandDigits digits: one multiplyByInt pass over the other;
//   fewer than kDigitByDigitDigits: digit by digit (fft/schoolbook.h);
//   longer: the transform (g_fft).

namespace {

// Where the transform overtakes the product digit by digit, measured with
// bench/multiplication_bench (productWayBench, CPU time, digit by digit against
// the transform): n x n digits, 0.30 us against 0.38 us at 20 digits, 0.38
// against 0.39 at 24, 0.59 against 0.46 at 32; n x 100 000 digits, 1.19 ms
// against 1.37 ms at 20, 1.37 against 1.31 at 24, 1.71 against 1.33 at 32.
constexpr int kDigitByDigitDigits = 24;  // digits of the shorter operand

// Digits in front of a multiplyByInt product: one more than the ten digits
// of the largest 32-bit magnitude, for the carries.
constexpr int kIntProductRoom = 11;  // digits

// A product made from an array of the product's digits, which it takes over
// without a copy. They are the integer product of two digit arrays of `count`
// digits together, from its first nonzero digit on; the first of those `count`
// places stands at the power exponentSum + 1 (the two leading digits multiply
// to the power exponentSum, and their product may carry one place higher).
// Only trailing zeros are left for trim, which copies.
BigNumber productFromDigits(double* digits, int length, int count, int exponentSum, bool negative)
{
    BigNumber product = BigNumber::ofDigits(digits, length, exponentSum + 1 - (count - length));
    product.negative = negative ? 1 : 0;
    if (digits[length - 1] == 0.0) {
        throwIfCancelled();  // the trim copies every digit of a product of up to 50 million
        product.trim();
    }
    return product;
}

bool isShort(const BigNumber& number)
{
    return number.length <= kShortOperandDigits;
}

// |number| x |factor|, trimmed and never negative, without a transform: each
// digit times the factor, then one carry pass. Every intermediate is an integer
// below 9 x 2^31 plus a carry below 2^31, far below 2^53, so the doubles are
// exact.
BigNumber magnitudeTimesInt(const BigNumber& number, int factor)
{
    throwIfCancelled();
    const int count = number.length + kIntProductRoom;
    BigNumber product = BigNumber::ofLength(count, number.exponent + kIntProductRoom);
    double* d = product.digits;
    const double f = std::fabs(static_cast<double>(factor));
    std::fill(d, d + kIntProductRoom, 0.0);
    for (int k = 0; k < number.length; ++k) {
        d[kIntProductRoom + k] = f * number.digits[k];
    }
    carryInBase<10>([d, count](int m) -> double& { return d[count - 1 - m]; }, count);
    product.trim();
    return product;
}

// number x factor, for a short factor: |number| x (the factor's digits), then
// the factor's power of ten and the sign of the product. A zero product keeps
// the one zero form, as the other ways leave it.
BigNumber productWithShort(const BigNumber& number, const BigNumber& factor)
{
    const int multiplier = digitsAsInt(factor);
    if (multiplier == 0) {
        return g_zero;
    }
    BigNumber product = magnitudeTimesInt(number, multiplier);
    if (!isZeroForm(product)) {
        product.exponent += static_cast<int>(lastPower(factor));
        product.negative = (number.negative != 0) != (factor.negative != 0) ? 1 : 0;
    }
    return product;
}

// a x b for operands of at least kShortOperandDigits + 1 digits: digit by digit
// or by the transform, as the shorter one's length says.
BigNumber productOfLong(const BigNumber& a, const BigNumber& b)
{
    int productLength = 0;
    double* product = std::min(a.length, b.length) < kDigitByDigitDigits
                          ? schoolbookProduct(a.digits, a.length, b.digits, b.length, productLength)
                          : g_fft.convolve(a.digits, a.length, b.digits, b.length, productLength);
    return productFromDigits(product, productLength, a.length + b.length, a.exponent + b.exponent,
                             (a.negative != 0) != (b.negative != 0));
}

}  // namespace

// Exact: every digit of the product stays; at most length + other.length.
BigNumber BigNumber::times(const BigNumber& other) const
{
    if (isShort(*this)) {
        return productWithShort(other, *this);
    }
    if (isShort(other)) {
        return productWithShort(*this, other);
    }
    return productOfLong(*this, other);
}

// The product is made whole before it replaces this number, so other may be
// this number itself.
BigNumber& BigNumber::multiply(const BigNumber& other)
{
    assign(times(other));
    return *this;
}

// Exact, never negative; two transforms instead of three.
BigNumber BigNumber::square() const
{
    int productLength = 0;
    double* product = length < kDigitByDigitDigits ? schoolbookProduct(digits, length, digits, length, productLength)
                                                 : g_fft.convolveSelf(digits, length, productLength);
    return productFromDigits(product, productLength, 2 * length, 2 * exponent, false);
}

BigNumber& BigNumber::multiplyByInt(int factor)
{
    assign(magnitudeTimesInt(*this, factor));
    return *this;
}
