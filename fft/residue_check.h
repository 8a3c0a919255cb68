#pragma once

// A second, independent test of a product: the digits (most significant
// first), read as a number in base 10, must equal x times y modulo the prime
// 2^31 - 1. A digit wrong by d at place m shifts the residue by d * 10^m,
// never 0 modulo this prime for |d| < 2^31, so a single wrong digit is always
// caught, and several escape only if their shifts cancel exactly. Digits may
// lie anywhere in -9..9.
bool residueMatches(const double* x, int nx, const double* y, int ny,
                    const double* digits, int count);
