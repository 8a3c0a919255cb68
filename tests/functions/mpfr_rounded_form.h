#pragma once

// The exact rounding of a function of several arguments to N significant decimal
// digits, ties to even, as text: the value is enclosed between the function's values,
// rounded down and up, at the corners of the box of the decimal arguments' binary
// intervals, and decided as mpfr_rounding.h decides every reference.

#include <mpfr.h>

#include <functional>
#include <string>
#include <vector>

#include "number/big_number.h"

// A function of MPFR values: result = f(arguments) rounded as `rounding` says.
using MpfrFunctionOfMany = std::function<void(mpfr_ptr result, const std::vector<mpfr_ptr>& arguments, mpfr_rnd_t rounding)>;

// The arguments are decimal texts that MPFR reads; the enclosure takes every corner
// of the box of their binary intervals, so a function monotonic in each argument (as
// every one tested is, cosh on one side of 0) is enclosed. Returns the rounded value as "[-]d.ddd...e<power>" with trailing zeros dropped,
// or "0".
std::string mpfrRounded(const MpfrFunctionOfMany& function, const std::vector<std::string>& arguments, int digits);

// The same form for a number of the engine, every digit kept.
std::string roundedForm(const BigNumber& number);
