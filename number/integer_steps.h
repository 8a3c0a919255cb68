#pragma once

#include <cstdint>

#include "number/big_number.h"

// Steps of the integer commands on whole numbers in trimmed form (first and last digit
// nonzero, or the one zero form): a whole number's value is its digits followed by
// exponent + 1 - length zeros.

// Digits of a whole number that fit a machine word: 10^18 < 2^63.
constexpr int kWordDigits = 18;  // digits

// Digits before the point of a trimmed whole number; 0 for zero.
inline long long wholeDigits(const BigNumber& x)
{
    return isZeroForm(x) ? 0 : static_cast<long long>(x.exponent) + 1;
}

// -1, 0 or 1 as |a| is below, equal to or above |b|; both trimmed.
int compareMagnitudes(const BigNumber& a, const BigNumber& b);

// |x|, and floor(|x| / 10^places) for places >= 0, both trimmed.
BigNumber magnitudeOf(const BigNumber& x);
BigNumber shiftedDown(const BigNumber& x, long long places);

// |x| cut to its first `digits` digits (toward zero), trimmed.
BigNumber leadingMagnitude(const BigNumber& x, int digits);

// floor(x) of a trimmed x >= 0, in place of x's own array.
BigNumber wholePart(BigNumber&& x);

// The value of a whole |x| below 10^kWordDigits, and a whole number of a word's value.
std::uint64_t toWord(const BigNumber& x);
BigNumber fromWord(long long value);

// |x| mod m of a whole x, for 0 < m <= kLargestSmallModulus, by one pass over the digits.
constexpr int kLargestSmallModulus = 200000000;
int remainderBySmall(const BigNumber& x, int m);

// The remainder of a quotient estimate q of |a| / |b| (b nonzero) off by a few units at
// most, and q itself, corrected so that |a| = q |b| + r with 0 <= r < |b|.
BigNumber correctedRemainder(const BigNumber& a, const BigNumber& b, BigNumber& q);
