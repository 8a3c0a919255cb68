#pragma once

#include "number/big_number.h"
#include "number/result_size.h"

// Bounds of the integer commands, for whole operands in any form, from their digits
// before the point alone (number/result_size.h says what a bound holds).

// Digits before the point of a whole number: 1 for zero.
long long wholeLength(const BigNumber& x);

ResultSize sizeOfFlooredDivision(const BigNumber& dividend, const BigNumber& divisor);  // mod, integer quotient
ResultSize sizeOfGcd(const BigNumber& a, const BigNumber& b);
ResultSize sizeOfLcm(const BigNumber& a, const BigNumber& b);
ResultSize sizeOfPowerModulo(const BigNumber& exponent, const BigNumber& modulus);
ResultSize sizeOfPrimeTest(const BigNumber& n);
ResultSize sizeOfIntegerSquareRoot(const BigNumber& n);
