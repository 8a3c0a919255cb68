#pragma once

#include "number/big_number.h"

// Limits that keep every command within this machine's memory and the 32-bit
// exponent range. A command asks for the size of its result before it starts
// the work and refuses with "Result too large" when it does not fit.
constexpr long long kMaxDigits = 50000000;      // digits of any number the work builds
constexpr long long kMaxExponent = 2000000000;  // magnitude of any result's exponent
constexpr int kMaxPrecision = 10000000;         // largest precision the settings allow
// Digits the reciprocals and roots may aim at, P = precision + digits + |exponent| + 1
// of their operand: the largest precision and an operand of about as many digits.
// Their products then reach about 2P digits, within one transform of the engine and
// within kMaxDigits (tools/worst-case.sh times the slowest of them).
constexpr long long kMaxTargetDigits = 12000000;
// Digits the statistics may pass over, summed over their passes: each passes once per
// value over numbers as wide as the values' span, so many values far apart take long
// though no number is large. A Sum of this many takes about a minute.
constexpr long long kMaxStatisticsSteps = 2500000000LL;
// Work of the modular powers (power mod, the prime test): the exponent's digits times
// the square of the modulus's digits over 1000, as their word-by-word products grow.
// At this many a command takes about two minutes (measured: 10^7 a second, the prime
// test of a 1000-digit prime 3 x 10^6 in 0.32 s).
constexpr long long kMaxModularWork = 1200000000LL;
// Digits of the longer operand of a gcd or lcm: its halving reductions take about two
// minutes at this length.
constexpr long long kMaxGcdDigits = 4000000;  // digits
// Digits the argument stack and the Data window's list may hold together, counting the
// largest number of the work under way. At 8 bytes a digit, plus the texts of their
// rows, this leaves room on a 24 GiB machine for the working memory of the largest
// command, which reaches about 4 GiB.
constexpr long long kMaxHeldDigits = 1000000000;  // digits

// An upper bound, computed from lengths and exponents alone in 64-bit
// arithmetic, on the digits of the largest number an operation builds
// (its intermediates included) and on the magnitude of its result's exponent;
// for the statistics, also on the digits their passes go over.
struct ResultSize {
    long long digits;
    long long exponent;
    long long steps = 0;
    long long work = 0;  // of a modular power, as kMaxModularWork counts it
    bool fits() const
    {
        return digits <= kMaxDigits && exponent <= kMaxExponent && steps <= kMaxStatisticsSteps &&
               work <= kMaxModularWork;
    }
};

ResultSize sizeOfSum(const BigNumber& a, const BigNumber& b);           // plus, minus
ResultSize sizeOfProduct(const BigNumber& a, const BigNumber& b);       // times
ResultSize sizeOfSquare(const BigNumber& a);
// The operations that can be inexact are sized at the precision they will be given.
ResultSize sizeOfReciprocal(const BigNumber& a, int precision);
ResultSize sizeOfQuotient(const BigNumber& dividend, const BigNumber& divisor, int precision);
ResultSize sizeOfPower(const BigNumber& base, long long n, int precision);   // integerPower(n)
ResultSize sizeOfFactorial(long long n);
ResultSize sizeOfRoot(const BigNumber& x, long long order, int precision);   // nthRoot; 2 = squareRoot
ResultSize sizeOfGenerated(int precision);                                   // pi, e, Rand
// The largest pi the functions may ask for: the Chudnovsky series' factors fit their
// words up to about 3.4 million places (generators/pi_chudnovsky.cpp).
constexpr long long kMaxPiPlaces = 3000000;  // places
// sin, cos and tan: in radians x is reduced with pi to as many places as its digits
// before the point beyond the precision; in degrees exactly.
ResultSize sizeOfTrigonometric(const BigNumber& x, int precision, bool degrees);
// asin and acos (which square x), atan.
ResultSize sizeOfInverseTrigonometric(const BigNumber& x, int precision, bool squared);
ResultSize sizeOfAverage(const BigNumber* values, int count);
ResultSize sizeOfStandardDeviation(const BigNumber* values, int count, int precision);
