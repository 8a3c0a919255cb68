#pragma once

// The value of an MPFR function correctly rounded to N significant decimal digits,
// ties to even, decided exactly: the function is evaluated rounded down and rounded
// up at more and more bits, until both ends round to the same N digits; between
// them lies the exact value.

#include <mpfr.h>

#include <functional>
#include <string>

#include "number/big_number.h"

// A correctly rounded decimal: sign, its digits without trailing zeros, and the power
// of ten of the first. Zero is the digits "0" at the power 0.
struct RoundedDecimal {
    bool negative = false;
    std::string digits;
    long long firstPower = 0;
    bool operator==(const RoundedDecimal& other) const
    {
        return negative == other.negative && digits == other.digits && firstPower == other.firstPower;
    }
};

std::string describe(const RoundedDecimal& value);

// The N-digit rounding of a value that `evaluate(out, rounding, bits)` bounds from
// below (MPFR_RNDD) and above (MPFR_RNDU) at `bits` bits: the bits double from
// `startBits` until both bounds round alike. Throws where they never do (an exact
// value on the boundary of its own rounding).
using BoundedValue = std::function<void(mpfr_ptr out, mpfr_rnd_t rounding, long long bits)>;
RoundedDecimal decidedRounding(const BoundedValue& evaluate, long long startBits, int digits);

// A trimmed BigNumber as a RoundedDecimal.
RoundedDecimal decimalOf(const BigNumber& number);

// f(out, in, rounding) of mpfr's kind (mpfr_sin, ...), on the exact value of x; with
// `degrees`, x is first turned into radians (x pi / 180, enclosed).
using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
RoundedDecimal referenceOf(MpfrFunction f, const BigNumber& x, int digits, bool degrees = false);

// An inverse function's value in degrees: f(x) x 180 / pi, each end rounded outward.
RoundedDecimal referenceInDegrees(MpfrFunction f, const BigNumber& x, int digits);

// A constant of mpfr's kind (mpfr_const_catalan), or any value set by `set`.
using MpfrConstant = int (*)(mpfr_ptr, mpfr_rnd_t);
RoundedDecimal referenceConstant(MpfrConstant f, int digits);

// The golden ratio (1 + sqrt 5) / 2 in mpfr's kind: each step rounds the way asked,
// and every step is increasing, so the result is rounded that way too.
int goldenRatioReference(mpfr_ptr out, mpfr_rnd_t rounding);
