#pragma once

#include "number/big_number.h"

// e^x within a relative 10^-digits, for an exact decimal x with |x| / ln 10 within
// the exponent range. x = m ln 10 + r with m the whole number nearest x / ln 10,
// so e^x = 10^m e^r and the power of ten is a shift of the exponent. r, with
// |r| <= 1.16, is split into pieces of its digits, the first down to 10^-2, then
// the next 2, 4, 8, ... digits (the "bit-burst" split): e^r is the product of the
// series of each piece, and a piece whose first digit lies at 10^-b has b digits
// and takes about digits / b terms, so every series' products stay about as long
// as the result.
BigNumber expTo(const BigNumber& x, int digits);
