#pragma once

#include "number/big_number.h"

// An angle x as r + quadrant x (a right angle), r small: what the sine, cosine and
// tangent of x are made of.
struct ReducedAngle {
    BigNumber angle;   // r in radians, |r| < 0.8
    int quadrant;      // 0 to 3: x = r + quadrant pi/2, modulo 2 pi
    long long places;  // |r - its value| < 10^-places
};

// For x nonzero, in radians or in degrees: r to a relative 10^-digits at least, so
// that places >= digits - leadingPower(r). Radians take pi to as many places as x has
// digits before the point beyond that; degrees reduce exactly, modulo 90.
ReducedAngle reduceAngle(const BigNumber& x, bool degrees, long long digits);

// x modulo 360, exactly, in [0, 360): the angle of x degrees within one turn. For
// |x| >= 1, whose turn spans no more places than x itself does.
BigNumber degreesInTurn(const BigNumber& x);
