#pragma once

#include "number/big_number.h"

// The rows of a gcd's reduction: (a', b') = M (a, b), a product of Euclidean steps,
// row swaps and row negations, so of determinant +1 or -1.
struct GcdReduction {
    BigNumber m[2][2];
};

// Below this many digits the Euclidean steps run on the numbers in machine words
// (reduceByWords), whose passes cost O(n) each, faster than halving the numbers by
// reductions applied through the transform's products (measured crossover).
constexpr long long kWordGcdDigits = 10000;  // digits

// The Euclidean steps of whole a >= b >= 0 until b < 10^digits (digits >= 0, so 0
// runs them to the gcd in a), with their product in m when it is asked for. The
// numbers are held in words of 9 digits, and each pass over them applies the several
// steps that the leading 18 digits alone decide (Lehmer), as one linear combination.
void reduceByWords(BigNumber& a, BigNumber& b, long long digits, GcdReduction* m);
