#include "fft/residue_check.h"

#include "fft/cancellation.h"

namespace {

constexpr long long kPrime = 2147483647;  // 2^31 - 1

// Digits are taken eight at a time: a residue below 2^32 times 10^8 and a
// group of eight digits stay inside 2^62.
constexpr int kGroupDigits = 8;                 // digits
constexpr long long kGroupScale = 100000000;   // 10^kGroupDigits
// A pass over a product of tens of millions of digits looks for a cancel this often.
constexpr int kCheckGroups = 131072;  // groups, about a million digits

// x modulo kPrime, up to a multiple of it: below 2^32 for any x below 2^62, since
// 2^31 is 1 modulo 2^31 - 1. Cheaper than a division.
long long folded(long long x)
{
    const long long once = (x & kPrime) + (x >> 31);
    return (once & kPrime) + (once >> 31);
}

// The eight digits from `digits` on as an integer: a tree of exact sums in doubles
// (every partial sum is an integer below 10^8), so the products do not wait on each other.
long long groupValue(const double* d)
{
    const double high = (d[0] * 1e7 + d[1] * 1e6) + (d[2] * 1e5 + d[3] * 1e4);
    const double low = (d[4] * 1e3 + d[5] * 1e2) + (d[6] * 1e1 + d[7]);
    return static_cast<long long>(high + low);
}

// Value of the base-10 numeral `digits` (most significant first) modulo kPrime.
// The running value stays below 2^32, so times 10^8 plus a group it stays below 2^62.
long long residue(const double* digits, int count)
{
    long long r = 0;
    int i = 0;
    for (; i < count % kGroupDigits; ++i) {
        r = r * 10 + static_cast<long long>(digits[i]);
    }
    for (int groups = 0; i < count; i += kGroupDigits, ++groups) {
        if (groups % kCheckGroups == 0) {
            throwIfCancelled();
        }
        r = folded(r * kGroupScale + groupValue(digits + i));
    }
    r %= kPrime;
    return r < 0 ? r + kPrime : r;
}

}  // namespace

bool residueMatches(const double* x, int nx, const double* y, int ny,
                    const double* digits, int count)
{
    return residue(x, nx) * residue(y, ny) % kPrime == residue(digits, count);
}
