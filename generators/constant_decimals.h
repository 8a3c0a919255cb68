#pragma once

#include "generators/fixed_point.h"

// A constant summed by a series in FixedPoint, with a bound on its error.
struct SeriesConstant {
    FixedPoint (*sum)();          // the constant to the current g_limbCount
    long long (*errorBound)();    // |sum() - constant| < this many units of the last limb
};

// Limbs carried beyond the last decimal shown, at the first attempt. The
// largest error bound the generators meet, pi's series just below the switch
// to binary splitting (about 7 x 10^3 units), takes one; with three the cut
// stays open only where eight 9s or 0s follow it, and with the splitting's
// bound of 2 units only where eleven do.
constexpr int kGuardLimbs = 3;  // limbs

// "d." and the true first `places` decimals of the constant, cut (not rounded),
// in a new buffer of places + 3 bytes that the caller releases with delete[];
// d is limb 0, a single digit. The series is summed with firstGuardLimbs extra
// limbs, and again with twice as many whenever its error bound leaves the cut
// open (a run of 9s or 0s right after it); firstGuardLimbs >= 1. Leaves
// g_limbCount at the length of the attempt that decided the cut.
char* constantDecimals(const SeriesConstant& constant, int places, int firstGuardLimbs);
