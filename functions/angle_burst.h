#pragma once

#include "number/big_number.h"
#include "number/correctly_rounded.h"

// The angle of a point z = x + i y, to `places` after the point and a few more, and
// its error as a power of ten (10^-places or below, but for a handful of halvings): circular, atan(y/x), for x >= 1 and |y| < x (so
// |z| >= 1); hyperbolic, atanh(y/x), for x - |y| >= 0.6 (the plane where i^2 = +1, in
// which z (1 - i p) has the angle of z less atanh p).
//
// By the bit-burst: halvings z <- |z| + z (|z| = sqrt(x^2 +- y^2)) bring the ratio y/x
// below 0.01; then each stage reads the ratio p to 2, 4, 8, ... places, adds the angle
// of p (a short p, its series summed by binary splitting) and turns z back by it,
// z <- z (1 - i p), which leaves a ratio below about 10^-(those places); a last ratio
// r below about 10^-(places/3) is its own angle within |r|^3/3. No step divides at
// full length but the last.
enum class Geometry { Circular, Hyperbolic };
Enclosure angleBurst(Geometry geometry, const BigNumber& x, const BigNumber& y, long long places);
