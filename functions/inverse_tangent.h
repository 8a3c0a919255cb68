#pragma once

#include "number/big_number.h"
#include "number/correctly_rounded.h"

// atan t in radians, for t nonzero, within a relative 10^-digits or so: its error as
// a power of ten. Below 1 in magnitude the angle of 1 + i |t| by the bit-burst
// (functions/angle_burst.h); beyond 1 atan t = +-pi/2 - atan(1/t).
Enclosure arctangentEnclosure(const BigNumber& t, long long digits);

// The inverse functions, correctly rounded to max(precision, 1) significant digits,
// in radians or degrees. Exact where the value is a decimal: 0 at 0 (acos at 1), and
// in degrees atan +-1 = +-45, asin +-1/2 = +-30, asin +-1 = +-90, acos 1/2 = 60,
// acos 0 = 90, acos -1/2 = 120, acos -1 = 180. asin and acos take |x| <= 1, which
// their commands check before.
enum class Inverse { Tangent, Sine, Cosine };
BigNumber inverseOf(Inverse function, const BigNumber& x, int precision, bool degrees);
