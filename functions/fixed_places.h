#pragma once

#include <functional>

#include "number/big_number.h"
#include "number/correctly_rounded.h"

// What the functions' enclosures share: numbers cut at a place after the point,
// pi to a number of places, signed quotients, and error bounds kept as powers of ten.

// |x| < 10^powerAbove(x) for x nonzero (and 10^1 bounds zero too).
inline long long powerAbove(const BigNumber& x)
{
    return leadingPower(x) + 1;
}

// Whether x is zero in any form.
bool isZeroValue(const BigNumber& x);

// -1, 0 or 1 as a < b, a = b or a > b, without forming a difference whose digits
// would span from the one's first to the other's last: 1 - 10^-1000000000 would take
// a billion digits, while the leading powers alone tell such values apart.
int compareValues(const BigNumber& a, const BigNumber& b);

// x cut toward zero after the digit at 10^-places: |x - cut| < 10^-places, and
// the cut has x's sign (or is zero).
BigNumber cutToPlaces(const BigNumber& x, long long places);

// pi cut after `places` decimals: 0 <= pi - result < 10^-places.
BigNumber piToPlaces(long long places);

// n / d for d nonzero, within a relative 10^-digits (digits >= 1): zero for n = 0.
BigNumber signedQuotient(const BigNumber& n, const BigNumber& d, long long digits);

// A power of ten above the sum of errors below 10^a and 10^b: 10^a + 10^b <= 10^(max + 1).
inline long long sumOfErrors(long long a, long long b)
{
    return (a > b ? a : b) + 1;
}

// The smallest power p with count <= 10^p, for count >= 1.
long long powerAboveCount(long long count);

// An enclosure of the value x 180 / pi from one of the value: the radians of an
// inverse function turned into degrees. `digits` is the relative precision of pi and
// of the quotient (within 10^-digits each).
Enclosure inDegrees(const Enclosure& radians, long long digits);

// The value of a function at an operand, correctly rounded to max(precision, 1)
// significant digits: `exact` gives it where it is a decimal (which no enclosure can
// decide), else `enclose` encloses it at the digits asked for and a few more.
using ExactValue = std::function<bool(const BigNumber& x, BigNumber& value)>;
using EnclosureAt = std::function<Enclosure(const BigNumber& x, long long digits)>;
BigNumber functionValue(const BigNumber& operand, int precision, const ExactValue& exact, const EnclosureAt& enclose);
