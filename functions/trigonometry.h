#pragma once

#include "number/big_number.h"

// The sine, cosine and tangent of x, in radians or, with `degrees`, in degrees,
// correctly rounded to max(precision, 1) significant digits, ties to even. The values
// that are decimals come out exact: 0 at 0, and in degrees 0, 1/2 and 1 (with their
// signs) at the multiples of 30 and 45 degrees where they fall. The tangent of an odd
// multiple of 90 degrees has no value; its command refuses it before.
enum class Ratio { Sine, Cosine, Tangent };
BigNumber ratioOf(Ratio ratio, const BigNumber& x, int precision, bool degrees);

// Whether x degrees is an odd multiple of 90, where the tangent has no value.
bool isOddRightAngle(const BigNumber& x);
