#pragma once

#include "number/correctly_rounded.h"

// ln x for an exact decimal x > 0, x != 1, enclosed: an approximation within
// 10^errorPower, with errorPower about leadingPower(ln x) + 1 - digits.
//
// x = M 10^e with M in [10^-0.5, 10^0.5), so ln x = ln M + e ln 10 and ln M is
// small. ln M = 2 atanh((M - 1) / (M + 1)), the hyperbolic angle of the point
// (M + 1) + i (M - 1) by the bit-burst (functions/angle_burst.h), about the cost of
// one exponential. Close to 1, M = 1 + t and ln M is about t: the angle then counts
// digits from t's first one, and a t below 10^-(digits + 2) is itself the logarithm
// within the digits asked.
Enclosure lnEnclosure(const BigNumber& x, int digits);
