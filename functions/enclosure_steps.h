#pragma once

#include "number/big_number.h"
#include "number/correctly_rounded.h"

// Small steps shared by the functions that enclose a value (logarithms,
// exponentials, constants): cuts at a power of ten, and enclosures made from
// relative or absolute error bounds.

// x cut toward zero after the digit at the power `power`: |x - cut| < 10^power.
BigNumber cutAtPower(const BigNumber& x, long long power);

// A value known within a relative 10^-digits of `approximation` (nonzero):
// |value - approximation| <= 10^-digits |approximation| < 10^(leading power + 1 - digits).
Enclosure relativeEnclosure(BigNumber approximation, long long digits);

// The number nearest to `value` on the grid of 10^-places (|value| below 10^15 x 10^-places).
BigNumber decimalOfDouble(double value, int places);

// 10^power.
BigNumber powerOfTenNumber(long long power);

// log10 |x| within about 10^-15, for a nonzero x of any length and exponent.
double log10Magnitude(const BigNumber& x);

// The magnitude of a nonzero x as a double, or infinity / 0 beyond the double range.
double magnitudeAsDouble(const BigNumber& x);

// The integer part of x, cut toward zero, for |x| below 10^18.
long long integerPart(const BigNumber& x);
