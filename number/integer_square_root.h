#pragma once

#include "number/big_number.h"

// floor(sqrt(n)) of a whole n >= 0: the root of n's leading digits, to a few digits
// beyond the units, its whole part made exact by comparing squares.
BigNumber integerSquareRoot(const BigNumber& n);
