#include "number/big_number.h"

// Square and multiply over the bits of |n| from the lowest up: the result is
// exact for n >= 0 (about n times this number's digits); for n < 0 it is the
// reciprocal of the exact power |n|, to g_precision. 0^0 = 1. The bits are
// taken from an unsigned magnitude, so even the most negative int is handled.
BigNumber BigNumber::integerPower(int n) const
{
    if (n == 0) {
        return g_one;
    }
    if (n == 1) {
        return *this;
    }
    if (n == 2) {
        return square();
    }
    const bool inverse = n < 0;
    unsigned int bits = inverse ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
    BigNumber result = (bits & 1u) ? *this : BigNumber(1);
    BigNumber base(*this);
    while ((bits >>= 1) != 0) {
        base = base.square();
        if (bits & 1u) {
            result.multiply(base);
        }
    }
    return inverse ? result.reciprocal() : result;
}

// The exponent is read as a machine int: a fraction is cut toward zero, and a
// magnitude below 1 or of 10^9 or more reads as 0, so such an exponent gives 1.
BigNumber& BigNumber::power(BigNumber exponentValue)
{
    assign(integerPower(exponentValue.toInt()));
    return *this;
}
