#pragma once

#include "number/big_number.h"

// a + b and a - b, exact and trimmed: the sums of binary splitting's joins and
// of each Newton pass, whose operands are always trimmed and whose results
// are cut next, which needs the first digit nonzero.
BigNumber exactSum(const BigNumber& a, const BigNumber& b);
BigNumber exactDifference(const BigNumber& a, const BigNumber& b);
