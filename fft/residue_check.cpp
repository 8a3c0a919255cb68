#include "fft/residue_check.h"

#include "fft/cancellation.h"

namespace {

constexpr long long kPrime = 2147483647;  // 2^31 - 1

// Digits are taken eight at a time: a residue below 2^31 times 10^8 and a
// group of eight digits stay far inside 64 bits.
constexpr int kGroupDigits = 8;                 // digits
constexpr long long kGroupScale = 100000000;   // 10^kGroupDigits
// A pass over a product of tens of millions of digits looks for a cancel this often.
constexpr int kCheckGroups = 131072;  // groups, about a million digits

// Value of the base-10 numeral `digits` (most significant first) modulo kPrime.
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
        long long group = 0;
        for (int t = 0; t < kGroupDigits; ++t) {
            group = group * 10 + static_cast<long long>(digits[i + t]);
        }
        r = (r % kPrime) * kGroupScale + group;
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
