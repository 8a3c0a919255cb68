#pragma once

#include "number/big_number.h"
#include "number/correctly_rounded.h"

// atan t for 0 < |t| < 1, to `places` after the point, and its error as a power of ten
// (about 10^-places). By the bit-burst on the point z = 1 + i |t|, whose argument is
// atan |t|: a few halvings z <- |z| + z bring the argument below atan 0.1; then each
// stage reads the ratio p = y/x of z to 2, 4, 8, ... places, adds atan p (a short p,
// its series summed by binary splitting) and turns z by -atan p, z <- z (1 - i p),
// which leaves a ratio below about 10^-(those places); a last ratio r below about
// 10^-(places/3) is its own arctangent within r^3/3. No step divides at full length
// but the last.
Enclosure arctangentBurst(const BigNumber& t, long long places);
