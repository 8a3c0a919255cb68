#pragma once

#include "generators/fixed_point.h"

// arctan(1/x) to g_limbCount limbs, for 2 <= x <= 46340 (x squared fits an int),
// by its Taylor series 1/x - 1/(3x^3) + 1/(5x^5) - ...
FixedPoint arctanInverse(int x);

// A bound, in units of the last limb, on the error of arctanInverse(x) at the
// current g_limbCount: |arctanInverse(x) - arctan(1/x)| < this.
long long arctanErrorBound(int x);
