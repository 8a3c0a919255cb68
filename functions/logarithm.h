#pragma once

#include "number/correctly_rounded.h"

// ln x for an exact decimal x > 0, x != 1, enclosed: an approximation within
// 10^errorPower, with errorPower about leadingPower(ln x) + 1 - digits.
//
// x = M 10^e with M in [10^-0.5, 10^0.5), so ln x = ln M + e ln 10 and ln M is
// small. ln M comes from Newton's iteration on e^y = M, y' = y + M e^-y - 1,
// which doubles the correct digits each pass; the passes work at about half,
// a quarter, ... of the digits of the last. Close to 1, M = 1 + t and ln M is
// about t: the passes then count digits from t's first one, and a t below
// 10^-(digits + 2) is itself the logarithm within the digits asked.
Enclosure lnEnclosure(const BigNumber& x, int digits);
