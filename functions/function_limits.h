#pragma once

#include "number/big_number.h"
#include "number/result_size.h"

// The sizes of the functions' and constants' work, from their operands alone, for
// their refusals: the digits of the largest number they build and the magnitude of
// their result's exponent.

// ln, log10 (x > 0).
ResultSize sizeOfLogarithm(const BigNumber& x, int precision);
// exp, sinh, cosh: e^|x| is about 10^(|x| / ln 10); tanh stays within 1.
ResultSize sizeOfExponential(const BigNumber& x, int precision);
ResultSize sizeOfHyperbolicTangent(const BigNumber& x, int precision);
// 10^x.
ResultSize sizeOfPowerOfTen(const BigNumber& x, int precision);
// x^y for a y that is not whole and x > 0: about 10^(y log10 x).
ResultSize sizeOfRealPower(const BigNumber& x, const BigNumber& y, int precision);
// ln 2, ln 10 and Euler's gamma.
ResultSize sizeOfLogConstant(int precision);
ResultSize sizeOfEulerGamma(int precision);
