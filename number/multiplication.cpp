#include "number/big_number.h"

#include "fft/fft_engine.h"

#include <cmath>

namespace {

// Digits in front of a multiplyByInt product: one more than the ten digits
// of the largest 32-bit magnitude, for the carries.
constexpr int kIntProductRoom = 11;  // digits

// Carries convolution sums (exact integers below 2^53) into decimal digits,
// from the last to the first. The first element, left 0 for this, receives
// the final carry, which stays below 10: a product of an n-digit and an
// m-digit integer has at most n + m digits.
void carryIntoDigits(double* digits, int count)
{
    double carry = 0.0;
    for (int k = count - 1; k >= 0; --k) {
        digits[k] += carry;
        if (digits[k] >= 10.0) {
            carry = std::floor(digits[k] / 10.0);
            digits[k] -= 10.0 * carry;
        } else {
            carry = 0.0;
        }
    }
}

// A product made from the engine's sums, which it takes over without a copy:
// the product of the two leading digits sits in element 1 at the power
// exponentSum, so element 0 stands one power higher.
BigNumber productFromSums(double* sums, int count, int exponentSum, bool negative)
{
    BigNumber product;
    delete[] product.digits;
    product.digits = sums;
    product.length = count;
    carryIntoDigits(product.digits, count);
    product.exponent = exponentSum + 1;
    product.negative = negative ? 1 : 0;
    product.trim();
    return product;
}

}  // namespace

// Exact: every digit of the product stays; at most length + other.length.
BigNumber BigNumber::times(BigNumber other) const
{
    double* sums = g_fft.convolve(digits, length, other.digits, other.length);
    return productFromSums(sums, length + other.length, exponent + other.exponent,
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
    double* sums = g_fft.convolveSelf(digits, length);
    return productFromSums(sums, 2 * length, 2 * exponent, false);
}

// This number's magnitude times |factor|, without a transform. Every
// intermediate is an integer below 9 x 2^31 plus a carry below 2^31, far
// below 2^53, so the doubles are exact. The result is never negative.
BigNumber& BigNumber::multiplyByInt(int factor)
{
    const int count = length + kIntProductRoom;
    BigNumber product;
    delete[] product.digits;
    product.digits = new double[count];
    for (int k = 0; k < kIntProductRoom; ++k) {
        product.digits[k] = 0.0;
    }
    for (int k = 0; k < length; ++k) {
        product.digits[kIntProductRoom + k] = digits[k];
    }
    product.length = count;
    const double f = std::fabs(static_cast<double>(factor));
    double* d = product.digits;
    d[count - 1] *= f;
    double carry = std::floor(d[count - 1] / 10.0);
    d[count - 1] -= 10.0 * carry;
    for (int k = count - 2; k >= 0; --k) {
        d[k] = f * d[k];
        d[k] = carry + d[k];
        if (d[k] >= 10.0) {
            carry = std::floor(d[k] / 10.0);
            d[k] -= 10.0 * carry;
        } else {
            carry = 0.0;
        }
    }
    product.exponent = exponent + kIntProductRoom;
    product.trim();
    assign(product);
    return *this;
}
