#pragma once

#include "number/big_number.h"

// A quotient by a machine int is cut this many places after the dividend's
// last digit, whatever the precision is.
constexpr int kQuotientExtraDigits = 1024;  // digits

// dividedByInt takes every int. The Newton steps of the roots divide by their
// order k only up to this bound, which the shortcut's error analysis assumes
// (k < 10^11 / 6, close_inverse_root.cpp): above it the shortcut declines and
// the schedule's step multiplies by its factor c ~ 1/k (newton_step.h).
constexpr int kLargestDivisor = 214748364;

// 1/m for an int m > 0 by long division, cut (not rounded) to `digits` significant
// digits: linear in them, where Newton's iteration costs a few products of that length.
BigNumber reciprocalOfInt(int m, long long digits);
