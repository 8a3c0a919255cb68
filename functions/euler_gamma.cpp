#include "functions/euler_gamma.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <cstdint>

#include "fft/cancellation.h"
#include "generators/leaf_integer.h"
#include "functions/power_cache.h"
#include "functions/logarithm.h"
#include "number/exact_sum.h"
#include "number/newton_relative_digits.h"
#include "number/work_context.h"

namespace {

constexpr double kLn10 = 2.302585092994045684;
constexpr double kPi = 3.141592653589793238;
// Digits the sums keep beyond the constant's: each level of cut joins may triple the
// error, and the sums grow to about 40 times the constant's digits, so a handful of
// levels are cut.
constexpr int kKeptGuardDigits = 20;  // digits
// Terms a leaf sums in machine words.
constexpr int kLeafTerms = 32;  // terms

// The sums of a range, all positive. Ranges whose numbers grow longer than the digits
// the constant needs keep only their first `kept` digits (cut toward zero): every
// quantity is then low by a relative error of at most `error` units of 10^(1 - kept).
struct GammaSums {
    BigNumber q;
    BigNumber d;
    BigNumber c;
    BigNumber t;
    BigNumber v;
    double error = 0.0;
};

struct Splitting {
    std::uint64_t nSquareWord;
    PowerCache powers;
    int kept;  // digits a quantity keeps
    long long total;
    long long done = 0;
};

// The sums of a short range in machine words, one term at a time: joining the range so
// far with the single term k (P = n^2, Q = k^2, D = k, C = 1, T = V = n^2) gives
//     P' = P n^2, Q' = Q k^2, D' = D k, C' = C k + D, T' = T k^2 + P n^2,
//     V' = k (k^2 V + C P n^2) + D P n^2,
// so with CP = C P and DP = D P kept too, every step multiplies by words:
//     CP' = k n^2 CP + n^2 DP, DP' = k n^2 DP, V' = k^3 V + CP'.
// Words stay below 10^18 for k < 1.7 x 10^6 and n^2 < 10^12 (n k < 10^18 as well).
GammaSums leafSums(int first, int end, std::uint64_t nSquare)
{
    const std::uint64_t k0 = static_cast<std::uint64_t>(first);
    LeafInteger p(1), q(1), d(1), c(1), t(1), v(1), cp(1), dp(1);
    p.multiplyBy(nSquare);
    q.multiplyBy(k0 * k0);
    d.multiplyBy(k0);
    t.multiplyBy(nSquare);
    v.multiplyBy(nSquare);
    cp.multiplyBy(nSquare);
    dp.multiplyBy(nSquare).multiplyBy(k0);
    for (int term = first + 1; term < end; ++term) {
        const std::uint64_t k = static_cast<std::uint64_t>(term);
        LeafInteger pNext = p;
        pNext.multiplyBy(nSquare);
        t.multiplyBy(k * k).add(pNext);
        LeafInteger dpTerm = dp;
        dpTerm.multiplyBy(nSquare);
        cp.multiplyBy(k * nSquare).add(dpTerm);
        dp.multiplyBy(k * nSquare);
        v.multiplyBy(k * k).multiplyBy(k).add(cp);
        LeafInteger dBefore = d;
        c.multiplyBy(k).add(dBefore);
        d.multiplyBy(k);
        q.multiplyBy(k * k);
        p = pNext;
    }
    return GammaSums{q.toBigNumber(false), d.toBigNumber(false), c.toBigNumber(false), t.toBigNumber(false),
                     v.toBigNumber(false)};
}

// The number cut to the kept digits when longer; whether it was.
bool cutToKept(BigNumber& x, int kept)
{
    if (x.length <= kept)
        return false;
    x = cutToDigits(std::move(x), kept);
    return true;
}

// A join multiplies at most three factors with errors into each term of a sum of
// positive terms (V's Dr Cl Pl Tr: e_r, e_l, e_p, e_r), so each quantity's relative
// error is at most 3 m + e_p (m the larger of the halves', e_p that of the cut power
// Pl), and one more unit when it is cut; 1% covers the products of the errors.
GammaSums rangeSums(int first, int end, Splitting& s)
{
    if (end - first <= kLeafTerms)
        return leafSums(first, end, s.nSquareWord);
    throwIfCancelled();
    const int middle = first + (end - first) / 2;
    GammaSums l = rangeSums(first, middle, s);
    GammaSums r = rangeSums(middle, end, s);
    BigNumber pl = s.powers.of(middle - first);
    const bool powerCut = cutToKept(pl, s.kept);
    const BigNumber plTr = pl.times(r.t);
    BigNumber v = exactSum(r.d.times(exactSum(r.q.times(l.v), l.c.times(plTr))), l.d.times(pl).times(r.v));
    BigNumber t = exactSum(l.t.times(r.q), plTr);
    BigNumber c = exactSum(l.c.times(r.d), r.c.times(l.d));
    GammaSums joined{l.q.times(r.q), l.d.times(r.d), std::move(c), std::move(t), std::move(v)};
    bool cut = false;
    for (BigNumber* quantity : {&joined.q, &joined.d, &joined.c, &joined.t, &joined.v})
        cut = cutToKept(*quantity, s.kept) || cut;
    const double inherited = 3.0 * std::max(l.error, r.error) + (powerCut ? 1.0 : 0.0);
    joined.error = inherited == 0.0 && !cut ? 0.0 : 1.01 * (inherited + 1.0);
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
    // Every quantity of the tree keeps at most digits + kKeptGuardDigits digits, and a
    // join multiplies at most four of them before the cut; the exact powers (n^2)^length
    // of the halves reach (K/2 + 1) log10 n^2 digits, K below 3.7 n + 10 terms.
    const double n = (static_cast<double>(digits) + 3.0) * kLn10 / 4.0 + 2.0;
    const double k = 3.7 * n + 10.0;
    const long long power = static_cast<long long>((k / 2.0 + 1.0) * std::log10(n * n)) + 2;
    return std::max(power, 4 * (digits + kKeptGuardDigits) + 64);
}

// gamma = V / (D (Q + T)) - ln n - E. The quotient within a relative
// 10^-(digits + 3) of a value below 15, the tails within 4.5 x 10^-(digits + 5),
// E < 10^-(digits + 3) and the final cut 10^-(digits + 2) x 0.6: together below
// 10^-(digits + 1); ln n and the cut sums add their own errors (three bounds, each
// below the largest).
Enclosure eulerGammaEnclosure(int digits)
{
    const int n = parameterFor(digits);
    const int terms = termCountFor(n, digits);
    const std::uint64_t nSquare = static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(n);
    Splitting s{nSquare, PowerCache(BigNumber(n).square()), digits + kKeptGuardDigits, terms};
    GammaSums sums = rangeSums(1, terms, s);
    const BigNumber denominator = sums.d.times(exactSum(sums.q, sums.t));
    const BigNumber quotient = quotientTo(sums.v, denominator, digits + 3);
    const Enclosure logOfN = lnEnclosure(BigNumber(n), digits + 5);
    // The cut sums: V, D and Q + T each within a relative e = error x 10^(1 - kept),
    // so V / (D (Q + T)) within 3.1 e of a value below 15: below 10^(log10(47 error) + 1 - kept).
    const double cutLog = sums.error == 0.0 ? -1e9 : std::log10(47.0 * sums.error) + 1.0 - s.kept;
    const double boundLog = std::max({static_cast<double>(logOfN.errorPower), -(digits + 1.0), cutLog}) + std::log10(3.0);
    return Enclosure{cutToDigits(exactDifference(quotient, logOfN.approximation), digits + 3),
                     static_cast<long long>(std::ceil(boundLog))};
}
