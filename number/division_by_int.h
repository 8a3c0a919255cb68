#pragma once

// A quotient by a machine int is cut this many places after the dividend's
// last digit, whatever the precision is.
constexpr int kQuotientExtraDigits = 1024;  // digits

// dividedByInt takes every int. The Newton steps of the roots divide by their
// order k only up to this bound, which the shortcut's error analysis assumes
// (k < 10^11 / 6, close_inverse_root.cpp): above it the shortcut declines and
// the schedule's step multiplies by its factor c ~ 1/k (newton_step.h).
constexpr int kLargestDivisor = 214748364;
