#include "functions/exp_series.h"

#include <cmath>
#include <utility>

#include "fft/cancellation.h"
#include "functions/enclosure_steps.h"
#include "functions/fixed_places.h"
#include "functions/power_cache.h"
#include "number/exact_sum.h"

namespace {

struct SeriesSums {
    BigNumber q;
    BigNumber t;
};

// Q and T of the terms k = first .. end - 1 (first >= 1), Q exact and T cut after
// the place `below` places under Q's first digit (where the exact T's digits run on
// to the last of x^(end - first)). A cut moves T/Q by below 10^-below; a join
// T = T1 Q2 + x^L T2 passes on the error e1 of T1/Q1 as it is and the error e2 of
// T2/Q2 times |x^L / (first ... middle - 1)| <= 1.2^L / L! <= 1.2; so over a tree of
// n terms (below 2n nodes, each path down at most once past a factor above 1) T/Q is
// within 2n x 1.2 x 10^-below.
SeriesSums rangeSums(int first, int end, const BigNumber& x, PowerCache& powers, long long below)
{
    if (end - first == 1)
        return SeriesSums{BigNumber(first), x};
    throwIfCancelled();
    const int middle = first + (end - first) / 2;
    SeriesSums left = rangeSums(first, middle, x, powers, below);
    SeriesSums right = rangeSums(middle, end, x, powers, below);
    const BigNumber leftTerms = left.t.times(right.q);
    const BigNumber rightTerms = powers.of(middle - first).times(right.t);
    BigNumber q = left.q.times(right.q);
    BigNumber t = cutAtPower(exactSum(leftTerms, rightTerms), leadingPower(q) - below);
    return SeriesSums{std::move(q), std::move(t)};
}

// Terms needed so that the tail from term n on, below |x|^n / n! (1 + 1/2 + ...)
// = 2 |x|^n / n! for |x| <= n / 2, is below 10^-(digits + 3): e^x >= e^-1.2 > 0.3,
// so that is a relative 3.4 x 10^-(digits + 3).
int termCount(double log10OfX, int digits)
{
    double log10Term = 0.0;  // log10 |x|^n / n!, on the high side
    int n = 0;
    while (n < 3 || log10Term + std::log10(2.0) > -(digits + 3.0)) {
        ++n;
        log10Term += log10OfX - std::log10(static_cast<double>(n));
    }
    return n;
}

}  // namespace

// With n terms, e^x - 1 = T / Q (terms 1 .. n - 1) + tail, the tail below
// 10^-(digits + 3); the cuts of T, 2n x 1.2 x 10^-below with below = digits + 4 + the
// digits of 2n, add 0.12 x 10^-(digits + 3): together a relative 3.8 x 10^-(digits + 3)
// of e^x >= 0.3, so (Q + T) / Q is within a relative 10^-(digits + 2) of e^x.
ExpFraction expSeries(const BigNumber& x, int digits)
{
    if (leadingZeroDigits(x) == x.length)
        return ExpFraction{BigNumber(1), BigNumber(1)};
    const double log10OfX = std::log10(std::fabs(static_cast<double>(x.digits[leadingZeroDigits(x)]) + 1.0)) +
                            static_cast<double>(leadingPower(x));
    const int n = termCount(log10OfX, digits);
    BigNumber trimmed(x);
    trimmed.trim();
    if (n == 1)
        return ExpFraction{BigNumber(1), BigNumber(1)};
    PowerCache powers(trimmed);
    SeriesSums sums = rangeSums(1, n, trimmed, powers, digits + 4 + powerAboveCount(2LL * n));
    return ExpFraction{exactSum(sums.q, sums.t), std::move(sums.q)};
}
