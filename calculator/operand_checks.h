#pragma once

#include "number/big_number.h"
#include "number/result_size.h"

// Why an operator or a statistic refuses its operands, checked before any work starts.
// Each function returns the message to show, or nullptr when the operation may run.
// Sizes come from number/result_size.h, so a refused command has not allocated anything.
//
// `room` is the number of digits the stack and the data list may still take
// (kMaxHeldDigits when they hold nothing). The operands stay held while the work runs,
// so the largest number it builds must fit in that room too. The inexact operations
// are checked at the precision the command read for its work.

const char* refuseSum(const BigNumber& a, const BigNumber& b, long long room = kMaxHeldDigits);  // plus, minus
const char* refuseProduct(const BigNumber& a, const BigNumber& b, long long room = kMaxHeldDigits);
const char* refuseQuotient(const BigNumber& dividend, const BigNumber& divisor, int precision,
                           long long room = kMaxHeldDigits);
const char* refusePower(const BigNumber& base, const BigNumber& exponent, int precision,
                        long long room = kMaxHeldDigits);
const char* refuseRoot(const BigNumber& x, const BigNumber& order, int precision, long long room = kMaxHeldDigits);
const char* refuseSquare(const BigNumber& x, long long room = kMaxHeldDigits);
const char* refuseSquareRoot(const BigNumber& x, int precision, long long room = kMaxHeldDigits);
const char* refuseFactorial(const BigNumber& n, long long room = kMaxHeldDigits);
const char* refuseReciprocal(const BigNumber& x, int precision, long long room = kMaxHeldDigits);
const char* refuseGenerated(int precision, long long room = kMaxHeldDigits);  // pi, e, Rand and the constants
// The integer commands: every operand whole ("Not a whole number" otherwise).
const char* refuseFlooredDivision(const BigNumber& dividend, const BigNumber& divisor,
                                  long long room = kMaxHeldDigits);  // mod, integer quotient
const char* refuseGcd(const BigNumber& a, const BigNumber& b, long long room = kMaxHeldDigits);
const char* refuseLcm(const BigNumber& a, const BigNumber& b, long long room = kMaxHeldDigits);
const char* refusePowerModulo(const BigNumber& x, const BigNumber& exponent, const BigNumber& modulus,
                              long long room = kMaxHeldDigits);
const char* refusePrimeTest(const BigNumber& n, long long room = kMaxHeldDigits);
const char* refuseIntegerSquareRoot(const BigNumber& n, long long room = kMaxHeldDigits);
// sin, cos and tan, in degrees or radians; the tangent has no value at the odd
// multiples of 90 degrees.
const char* refuseTrigonometric(const BigNumber& x, int precision, bool degrees, bool tangent,
                                long long room = kMaxHeldDigits);
const char* refuseInverseSine(const BigNumber& x, int precision, long long room = kMaxHeldDigits);  // asin, acos
const char* refuseArctangent(const BigNumber& x, int precision, long long room = kMaxHeldDigits);
// The functions of the top: ln and log10; exp, sinh and cosh; tanh; 10^x.
const char* refuseLogarithm(const BigNumber& x, int precision, long long room = kMaxHeldDigits);
const char* refuseExponential(const BigNumber& x, int precision, long long room = kMaxHeldDigits);
const char* refuseHyperbolicTangent(const BigNumber& x, int precision, long long room = kMaxHeldDigits);
const char* refusePowerOfTen(const BigNumber& x, int precision, long long room = kMaxHeldDigits);
// The constants ln 2 and ln 10, and Euler's gamma.
const char* refuseLogConstant(int precision, long long room = kMaxHeldDigits);
const char* refuseEulerGamma(int precision, long long room = kMaxHeldDigits);
// The statistics of the Data window's values.
const char* refuseAverage(const BigNumber* values, int count, long long room = kMaxHeldDigits);
const char* refuseStandardDeviation(const BigNumber* values, int count, int precision,
                                    long long room = kMaxHeldDigits);
// A copy or a typed number of `digits` digits joining the stack or the data list.
const char* refuseHolding(long long digits, long long room);

// "N pick" on the command line: N a whole number from 1 to the `depth` arguments
// beneath it, else "Not a whole number" or, for a place the stack does not have,
// "Not enough arguments".
const char* refusePickCount(const BigNumber& n, int depth);

// Whether x is zero, trimmed or not.
bool isZero(const BigNumber& x);
// Whether x^y takes the power of a whole y (exact, as the integer power always was)
// rather than e^(y ln x).
bool isWholeExponent(const BigNumber& y);

// The machine int of an exponent, order or n that its refusal has accepted: whole,
// and below 10^9 in magnitude. An untrimmed form (leading or trailing zero digits)
// gives its value too.
int wholeValue(const BigNumber& operand);
