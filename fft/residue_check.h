#pragma once

// A second, independent test of a convolution: read as numbers in base 10
// (most significant first), the sums must equal x times y modulo the prime
// 2^31 - 1. A wrong sum of d at position k shifts the residue by d * 10^m,
// never 0 modulo this prime for |d| < 2^31, so a single wrong sum is always
// caught, and several wrong sums escape only if their shifts cancel exactly.
bool residueMatches(const double* x, int nx, const double* y, int ny,
                    const double* sums, int count);
