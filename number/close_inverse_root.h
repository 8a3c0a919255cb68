#pragma once

#include "number/work_context.h"
#include "number/big_number.h"

// |x|^(-1/k) to a given number of correct digits, by Newton's iteration at a
// precision that doubles each pass: every pass works only to the digits it
// can make correct, so the whole costs a few products at the final length.
// The passes themselves are free to cut as they like; what the caller gets
// rests on one residual of the final value, bounded from both sides.

// For a trimmed x != 0 and k >= 1: true with a y > 0 such that
//     |y / |x|^(-1/k) - 1| <= 10^-digits,
// false when that could not be shown (no pass history known to need it;
// the caller then takes another road). k = 1 gives the reciprocal.
bool closeInverseRoot(const BigNumber& x, unsigned int k, long long digits, BigNumber& y);

// The work of |x|^(-1/k) to `digits` digits, by either road, in the progress bar's
// units (fft/cancellation.h): its passes, each a power y^k and two products, and the
// checks of the last, about 4 + 2 log2(k) products of those digits (measured under
// Wine at 10^6 to 4 x 10^6 digits).
inline long long inverseRootWork(double digits, unsigned int k)
{
    int bits = 0;
    for (unsigned int rest = k; rest != 0u; rest /= 2u) {
        ++bits;
    }
    return (4 + 2 * bits) * productWork(digits);
}
