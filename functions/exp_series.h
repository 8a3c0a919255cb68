#pragma once

#include "number/big_number.h"

// e^x from its Taylor series for an exact decimal x with |x| <= 1.2, summed
// by binary splitting: the terms x^k / k! of a range [a, b) add up to T / Q
// with Q = (a)(a + 1)...(b - 1) and T exact, and two neighbouring ranges join
// as Q = Q1 Q2, T = T1 Q2 + x^(length of the first) T2. The powers of x depend
// only on the length of a range, and a halving tree has at most two lengths a
// level, so each is made once. x's digits, its exponent included, ride in the
// decimal numbers: a short x keeps every product short.
//
// The result is the fraction (Q + T) / Q of the first terms, exact, within a relative
// 10^-(digits + 2) of e^x: the pieces' fractions multiply and divide once at the end.
struct ExpFraction {
    BigNumber numerator;
    BigNumber denominator;
};
ExpFraction expSeries(const BigNumber& x, int digits);
