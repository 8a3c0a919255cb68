#pragma once

#include "number/big_number.h"

// The functions and constants of the "Functions" menu, each the exact value
// correctly rounded to max(precision, 1) significant digits, ties to even,
// trailing zeros dropped. Values that are exact within those digits (ln 1,
// exp 0, log10 1000, 10^3, 4^0.5) come out exact; they are answered before any
// enclosure, which could never decide them. The operands are those the
// commands' refusals let through (functions/function_limits.h).
BigNumber naturalLog(const BigNumber& x, int precision);   // x > 0
BigNumber commonLog(const BigNumber& x, int precision);    // x > 0
BigNumber exponential(const BigNumber& x, int precision);
BigNumber powerOfTen(const BigNumber& x, int precision);   // 10^x
BigNumber hyperbolicSine(const BigNumber& x, int precision);
BigNumber hyperbolicCosine(const BigNumber& x, int precision);
BigNumber hyperbolicTangent(const BigNumber& x, int precision);
// x^y for a y that is not whole and x >= 0.
BigNumber realPower(const BigNumber& x, const BigNumber& y, int precision);
BigNumber ln2Constant(int precision);
BigNumber ln10Constant(int precision);
BigNumber eulerGammaConstant(int precision);
