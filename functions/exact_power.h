#pragma once

#include "number/big_number.h"

// Whether x^y, for a trimmed x > 0 and a trimmed y that is not whole, is a decimal
// short enough to lie exactly on a rounding boundary at `precision` digits (one of
// at most max(precision, 1) + 1 significant digits); if so `power` gets it, exact.
// Otherwise x^y is either not a decimal at all or one with more digits, and an
// enclosure can always decide its rounding.
//
// y = p / q in lowest terms has q = 2^a 5^b. With x = M 10^s (M without trailing
// zeros), x^(1/q) is a decimal only when q divides s and M = u^q for an integer u
// (u^q keeps a last digit other than 0), so M has at least q log10 2 digits: a
// q beyond that rules x^y out at once. Otherwise u comes from a exact square roots
// and b exact fifth roots. Then x^y = (u 10^(s/q))^p: for p > 0 it has
// floor(p log10 u) + 1 significant digits; for p < 0 it is a decimal only when u
// is a power of 2 or of 5, whose reciprocal is a decimal.
bool exactPower(const BigNumber& x, const BigNumber& y, int precision, BigNumber& power);
