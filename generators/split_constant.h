#pragma once

#include "generators/fixed_point.h"
#include "number/big_number.h"

// What the constants summed by binary splitting share: the precision they
// work to, the step from their value to a FixedPoint, and the bound that
// makes of them a SeriesConstant for constantDecimals.

// Significant digits W of the working values at the current g_limbCount:
// the 4 (g_limbCount - 1) decimals of the last limb and three more. A value
// within a relative 3 x 10^-W of a constant below 4 then lies within
// 4 x 3 x 10^-W = 0.012 units of the last limb of it.
int workingDigits();

// value, 0 <= value < 10000, cut to g_limbCount limbs: limb 0 is its integer
// part; the limbs are low by less than one unit of the last limb.
FixedPoint fixedPointOf(const BigNumber& value);

// The error bound, in units of the last limb, of a constant computed within
// a relative 3 x 10^-W and handed over by fixedPointOf: 0.012 + 1 < 2.
long long splittingErrorBound();
