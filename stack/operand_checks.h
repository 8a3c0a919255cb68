#pragma once

#include "number/big_number.h"

// Why an operator or a statistic refuses its operands, checked before any work starts.
// Each function returns the message to show, or nullptr when the operation may run.
// Sizes come from number/result_size.h, so a refused command has not allocated anything.

const char* refuseSum(const BigNumber& a, const BigNumber& b);  // plus and minus
const char* refuseProduct(const BigNumber& a, const BigNumber& b);
const char* refuseQuotient(const BigNumber& dividend, const BigNumber& divisor);
const char* refusePower(const BigNumber& base, const BigNumber& exponent);
const char* refuseRoot(const BigNumber& x, const BigNumber& order);
const char* refuseSquare(const BigNumber& x);
const char* refuseSquareRoot(const BigNumber& x);
const char* refuseFactorial(const BigNumber& n);
const char* refuseReciprocal(const BigNumber& x);
const char* refuseGenerated();  // pi, e and Rand at the current precision
// The statistics of the Data window's values.
const char* refuseAverage(const BigNumber* values, int count);
const char* refuseStandardDeviation(const BigNumber* values, int count);

// The machine int of an exponent, order or n that its refusal has accepted: whole,
// and below 10^9 in magnitude. An untrimmed form (leading or trailing zero digits)
// gives its value too.
int wholeValue(const BigNumber& operand);
