#pragma once

#include "number/big_number.h"

// The first estimates of the Newton iterations, from double precision: the
// operand's leading digits (at most 14) as a double, the reciprocal or
// inverse root of that, and ten digits of the outcome, not trimmed.

// 1/a to about ten digits, for a trimmed a != 0; the sign of a.
BigNumber reciprocalStart(const BigNumber& a);

// x^(-1/k) to about ten digits, for a trimmed x != 0 and k >= 2; the sign of
// x. The square root's start takes sqrt, the other orders pow.
BigNumber inverseRootStart(const BigNumber& x, int k, bool isSquareRoot);

// The start of the iteration of order k >= 1: reciprocalStart for 1, else inverseRootStart.
BigNumber newtonStart(const BigNumber& x, unsigned int k, bool isSquareRoot);

// d0.d1d2... from at most the first `digits` digits of a trimmed number, in [1, 10).
double leadingMantissa(const BigNumber& trimmed, int digits);
