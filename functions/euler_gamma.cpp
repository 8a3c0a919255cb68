#include "functions/euler_gamma.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fft/cancellation.h"
#include "functions/power_cache.h"
#include "functions/logarithm.h"
#include "number/exact_sum.h"
#include "number/newton_relative_digits.h"
#include "number/work_context.h"

namespace {

constexpr double kLn10 = 2.302585092994045684;
constexpr double kPi = 3.141592653589793238;

struct GammaSums {
    BigNumber q;
    BigNumber d;
    BigNumber c;
    BigNumber t;
    BigNumber v;
};

struct Splitting {
    BigNumber nSquare;
    PowerCache powers;
    long long total;
    long long done = 0;
};

GammaSums rangeSums(int first, int end, Splitting& s)
{
    if (end - first == 1) {
        const BigNumber k(first);
        return GammaSums{k.square(), k, BigNumber(1), s.nSquare, s.nSquare};
    }
    throwIfCancelled();
    const int middle = first + (end - first) / 2;
    GammaSums l = rangeSums(first, middle, s);
    GammaSums r = rangeSums(middle, end, s);
    const BigNumber& pl = s.powers.of(middle - first);
    const BigNumber plTr = pl.times(r.t);
    BigNumber v = exactSum(r.d.times(exactSum(r.q.times(l.v), l.c.times(plTr))), l.d.times(pl).times(r.v));
    BigNumber t = exactSum(l.t.times(r.q), plTr);
    BigNumber c = exactSum(l.c.times(r.d), r.c.times(l.d));
    GammaSums joined{l.q.times(r.q), l.d.times(r.d), std::move(c), std::move(t), std::move(v)};
    s.done += end - first;
    if (end - first > 1024)
        reportProgress(s.done, s.total, s.done);
    return joined;
}

// n with 4n >= (digits + 3) ln 10 + ln pi, so that pi e^-4n < 10^-(digits + 3).
int parameterFor(int digits)
{
    return static_cast<int>(std::ceil(((digits + 3.0) * kLn10 + std::log(kPi)) / 4.0)) + 1;
}

// Terms 1 .. K - 1 with (n^K / K!)^2 H_K below 10^-(digits + 6): beyond K each term
// is less than (n / K)^2 < 1/4 of the one before, so the tail of A is below
// 1.34 x 10^-(digits + 6), and that of B too; both sums exceed 1, so A / B moves by
// less than a relative 3 x 10^-(digits + 6) (A / B < 15).
int termCountFor(int n, int digits)
{
    const double logN = std::log(static_cast<double>(n));
    int k = n;
    while (2.0 * (k * logN - std::lgamma(k + 1.0)) + std::log(std::log(static_cast<double>(k)) + 1.0) >
           -(digits + 6.0) * kLn10)
        ++k;
    return k;
}

}  // namespace

long long eulerGammaWorkDigits(long long digits)
{
    // Q = (K!)^2, D = K!, V about D Q (and below twice their sum), each product before
    // its trim a few digits more: with K about 3.6 n and n about 0.58 digits, log10 K!
    // stays below K log10 K, at most 2.1 digits x 7.
    const double n = (static_cast<double>(digits) + 3.0) * kLn10 / 4.0 + 2.0;
    const double k = 3.7 * n + 10.0;
    return static_cast<long long>(4.0 * k * std::log10(k)) + 64;
}

// gamma = V / (D (Q + T)) - ln n - E. The quotient within a relative
// 10^-(digits + 3) of a value below 15, the tails within 4.5 x 10^-(digits + 5),
// E < 10^-(digits + 3) and the final cut 10^-(digits + 2) x 0.6: together below
// 10^-(digits + 1); ln n adds its own enclosure's error.
Enclosure eulerGammaEnclosure(int digits)
{
    const int n = parameterFor(digits);
    const int terms = termCountFor(n, digits);
    Splitting s{BigNumber(n).square(), PowerCache(BigNumber(n).square()), terms};
    GammaSums sums = rangeSums(1, terms, s);
    const BigNumber denominator = sums.d.times(exactSum(sums.q, sums.t));
    const BigNumber quotient = quotientTo(sums.v, denominator, digits + 3);
    const Enclosure logOfN = lnEnclosure(BigNumber(n), digits + 5);
    const long long errorPower = std::max(logOfN.errorPower, -(static_cast<long long>(digits) + 1)) + 1;
    return Enclosure{cutToDigits(exactDifference(quotient, logOfN.approximation), digits + 3), errorPower};
}
