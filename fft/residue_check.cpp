#include "fft/residue_check.h"

namespace {

constexpr long long kPrime = 2147483647;  // 2^31 - 1

// Value of the base-10 numeral `values` (most significant first) modulo
// kPrime. Values may exceed 9 and may be negative (a wrongly rounded sum);
// each is below 2^53 in magnitude.
long long residue(const double* values, int count)
{
    long long r = 0;
    for (int i = 0; i < count; ++i) {
        long long value = static_cast<long long>(values[i]) % kPrime;
        r = (r * 10 + value) % kPrime;
        if (r < 0) {
            r += kPrime;
        }
    }
    return r;
}

}  // namespace

bool residueMatches(const double* x, int nx, const double* y, int ny,
                    const double* sums, int count)
{
    return residue(x, nx) * residue(y, ny) % kPrime == residue(sums, count);
}
