#pragma once

#include "number/big_number.h"

class Modulus;

// Odd moduli of up to this many digits take the powers on machine words
// (word_modulus.h), beyond it the transform's products beat the words' schoolbook.
constexpr long long kWordModulusDigits = 20000;  // digits

// x^y mod m for whole x, y >= 0 and m nonzero, floored as the mod command's: zero or of
// m's sign, below |m| in magnitude. Every product is reduced at once, so no number
// grows past twice m's digits; x^y itself is never built.
BigNumber powerModulo(const BigNumber& x, const BigNumber& y, const BigNumber& m);

// x^y mod |m| in [0, |m|) for 0 <= x < |m|, by the modulus's own reductions (the
// prime test's powers share one modulus).
BigNumber powerIn(const Modulus& modulus, const BigNumber& x, const BigNumber& y);
