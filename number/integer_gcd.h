#pragma once

#include "number/big_number.h"

// The greatest common divisor and least common multiple of whole numbers, both
// non-negative; gcd(0, 0) = 0 and lcm(a, 0) = 0.
BigNumber greatestCommonDivisor(const BigNumber& a, const BigNumber& b);
BigNumber leastCommonMultiple(const BigNumber& a, const BigNumber& b);
