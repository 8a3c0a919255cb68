#pragma once

#include "number/big_number.h"

// Whether a whole n is a probable prime: trial division by the primes below
// kTrialPrimeBound, then the Baillie-PSW test, a strong probable-prime test to base 2
// and a strong Lucas test with Selfridge's parameters, which no known composite
// passes and which is exact below 2^64. Numbers below 10^kWordDigits are decided
// exactly in machine words. Negative numbers, 0 and 1 are not prime.
bool isProbablePrime(const BigNumber& n);

// The two halves of the test, each for an odd whole n > 2 (they serve the test of
// longer numbers, and are open to tests of their own on short ones):
// the strong probable-prime test to base 2;
bool isStrongProbablePrimeToTwo(const BigNumber& n);
// the strong Lucas test with P = 1, Q = (1 - D) / 4 and D the first of 5, -7, 9, -11,
// ... with (D / n) = -1; false when a D shares a factor with n or n is a square.
bool isStrongLucasProbablePrime(const BigNumber& n);

// Primes below this divide out before the strong tests.
constexpr int kTrialPrimeBound = 1000;
