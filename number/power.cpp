#include "number/big_number.h"
#include "number/cut_power.h"

// Exact for n >= 0 (about n times this number's digits); for n < 0 the
// reciprocal of the exact power |n|, to `precision` digits. 0^0 = 1. The bits are
// taken from an unsigned magnitude, so even the most negative int is handled.
// From the highest bit down, the last and largest step is one square, and
// every product multiplies by this number itself, in one linear pass when it
// is short (cut_power.h).
BigNumber BigNumber::integerPower(int n, int precision) const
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
    if (n < 0) {
        return cutPower(*this, 0u - static_cast<unsigned int>(n), kAllDigits).reciprocal(precision);
    }
    return cutPower(*this, static_cast<unsigned int>(n), kAllDigits);
}

// The exponent is read as a machine int: a fraction is cut toward zero, and a
// magnitude below 1 or of 10^9 or more reads as 0, so such an exponent gives 1.
BigNumber& BigNumber::power(const BigNumber& exponentValue, int precision)
{
    assign(integerPower(exponentValue.toInt(), precision));
    return *this;
}
