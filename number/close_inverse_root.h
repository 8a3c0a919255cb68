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

// The work of |x|^(-1/k) to `digits` digits for an x of `operandDigits` digits, by
// either road, in the progress bar's units (number/work_context.h): the passes of
// closeInverseRoot and the check of the last, as it reports them.
long long inverseRootWork(long long operandDigits, unsigned int k, long long digits);
