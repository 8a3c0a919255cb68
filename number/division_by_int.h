#pragma once

// A quotient by a machine int is cut this many places after the dividend's
// last digit, whatever g_precision is.
constexpr int kQuotientExtraDigits = 1024;  // digits

// The largest divisor dividedByInt takes: the divisor times 10 must stay within an int.
constexpr int kLargestDivisor = 214748364;
