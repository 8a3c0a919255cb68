#pragma once

#include "number/big_number.h"

// a + b and a - b, exact, for trimmed operands; the result trimmed.
// The generators add numbers as long as the products they come from: at the
// joins of binary splitting and in each Newton pass. There BigNumber::plus,
// which widens a copy of each operand to the common span and copies them
// again, took more time than the products (45% of pi's time at 10^6 places,
// a fresh array of a million digits costing about as much to fill as to
// compute). These write the result once, into one new array.
BigNumber exactSum(const BigNumber& a, const BigNumber& b);
BigNumber exactDifference(const BigNumber& a, const BigNumber& b);
