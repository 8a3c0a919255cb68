#pragma once

#include <functional>

#include "number/big_number.h"

// The functions whose values are not exact decimals (logarithms, exponentials,
// trigonometry, constants) show their value correctly rounded: the digits a
// user would get by rounding the exact value, ties to even. A computation at
// some working precision only encloses the value; these pieces decide, from
// the enclosure, whether the rounded digits are already certain.

// The value lies within 10^errorPower of `approximation`:
// |value - approximation| <= 10^errorPower.
struct Enclosure {
    BigNumber approximation;
    long long errorPower;
};

// Encloses the value when asked for about `workDigits` significant digits; the
// error should shrink as workDigits grows.
using Approximation = std::function<Enclosure(int workDigits)>;

// x rounded to its first `digits` significant digits (digits >= 1), ties to
// even, trimmed: 0.125 -> 0.12 and 0.135 -> 0.14 at two digits, 9.96 -> 10 at two.
BigNumber roundedToDigits(const BigNumber& x, int digits);

// The value rounded to `precision` significant digits (at least 1), ties to
// even, trailing zeros dropped. It asks the approximation for a few digits
// more than it shows and, while the enclosure still straddles a rounding
// boundary, for more again; a cancel ends the retries. The value must not be
// zero, nor lie exactly on a rounding boundary at any precision (a tie, or a
// decimal of at most `precision` digits): the caller answers those cases
// exactly before asking, since no enclosure can ever decide them.
BigNumber correctlyRounded(const Approximation& approximate, int precision);
