#include "number/newton_relative_digits.h"

#include <utility>

#include "number/exact_sum.h"
#include "number/newton_start.h"

namespace {

// The double-precision starts of the engine's iterations are ten digits cut
// from a double of fourteen: within a relative 1.1 x 10^-9, so their
// residuals are below 2.1 x 10^-9 (the square's too). Cut further to p + 2
// digits (a relative 10^-(p+1), twice that in the square) for p <= 8 they
// stay below 2.1 x 10^-9 + 2 x 10^-(p+1) <= 10^-p.
constexpr int kStartDigits = 8;  // correct digits of a start

// The precision h of the pass before a pass to p digits: 2h >= p + 1, so the
// squared residual, 10^-2h, leaves room below 10^-p for the cuts' errors.
int previousDigits(int digits)
{
    return (digits + 2) / 2;
}

}  // namespace

// One pass from x with |e| = |1 - a x| <= 10^-h to p digits (2h >= p + 1):
//     r = 1 - a' x,  a' = a cut to p + 2 digits      (a' = a (1 - alpha), alpha < 10^-(p+1))
//     r' = r cut to p - h + 2 digits                   (|r' - r| < 1.01 x 10^-(p+1))
//     c = x r' cut to p - h + 3 digits, x' = x + c     (|c - x r'| < 0.12 x 10^-(p+1) x)
//     x'' = x' cut to p + 2 digits                     (x'' = x' (1 - beta), beta < 10^-(p+1))
// Then 1 - a (x + x r') = e^2 - (1 - e) d with d = r' - e = alpha (1 - e) + (r' - r),
// |d| < 2.02 x 10^-(p+1), and 1 - a x'' = (1 - a x') + beta a x', so
//     |1 - a x''| <= 10^-2h + (2.03 + 0.12 + 1.01) x 10^-(p+1) < 10^-p.
// Cutting c costs nothing needed and saves the sum the digits of x r' below x''.
BigNumber reciprocalTo(const BigNumber& a, int digits)
{
    if (digits <= kStartDigits) {
        return cutToDigits(reciprocalStart(a), digits + 2);
    }
    const int half = previousDigits(digits);
    const BigNumber x = reciprocalTo(a, half);
    BigNumber residual = exactDifference(g_one, x.times(cutToDigits(a, digits + 2)));
    const BigNumber correction =
        cutToDigits(x.times(cutToDigits(std::move(residual), digits - half + 2)), digits - half + 3);
    return cutToDigits(exactSum(x, correction), digits + 2);
}

// With h digits of x = (1 - e)/d, |e| <= 10^-h (2h >= p + 1):
//     q0 = (n cut to h + 2 digits) x, cut to h + 2 digits:  q0 = (n/d)(1 - eta), |eta| < 1.21 x 10^-h
//     r = n' - d' q0, n' and d' cut to p + 2 digits:         |r| < 1.5 x 10^-h n
//     r' = r cut to p - h + 2 digits:                        |r' - r| < 1.5 x 10^-(p+1) n
//     c = x r' cut to p - h + 3 digits, q = q0 + c:          |c - x r'| < 0.16 x 10^-(p+1) n/d
// Then q0 + x r = (n/d)(1 - e eta - (1 - e)(dn - dd (1 - eta))) with dn, dd
// the cuts of n' and d' (below 10^-(p+1) each); x (r' - r), the cut of c and
// the last cut to p + 2 digits add 1.52, 0.16 and 1.01 x 10^-(p+1), so
//     |q - n/d| <= (1.21 x 10^-2h + 4.71 x 10^-(p+1)) n/d < 10^-p n/d.
BigNumber quotientTo(const BigNumber& n, const BigNumber& d, int digits)
{
    const int half = previousDigits(digits);
    const BigNumber x = reciprocalTo(d, half);
    const BigNumber estimate = cutToDigits(x.times(cutToDigits(n, half + 2)), half + 2);
    BigNumber residual =
        exactDifference(cutToDigits(n, digits + 2), estimate.times(cutToDigits(d, digits + 2)));
    const BigNumber correction =
        cutToDigits(x.times(cutToDigits(std::move(residual), digits - half + 2)), digits - half + 3);
    return cutToDigits(exactSum(estimate, correction), digits + 2);
}

// One pass from y with |e| = |1 - c y^2| <= 10^-h to p digits (2h >= p + 1):
//     r = 1 - c y^2 exactly,  r' = r cut to p - h + 2 digits  (|r' - r| < 1.01 x 10^-(p+1))
//     g = y r' / 2 cut to p - h + 3 digits, y' = y + g          (|g - y r'/2| < 0.05 x 10^-(p+1) y)
//     y'' = y' cut to p + 2 digits                              (y'' = y' (1 - beta), beta < 10^-(p+1))
// Then 1 - c (y + y r'/2)^2 = (3/4) e^2 + e^3/4 - (1 - e)(1 + e/2) d - (1 - e) d^2/4
// with d = r' - r; the cut of g adds 0.11 x 10^-(p+1), and 1 - c y''^2 =
// (1 - c y'^2) + c y'^2 (2 beta - beta^2), so
//     |1 - c y''^2| <= 10^-2h + (1.02 + 0.11 + 2.01) x 10^-(p+1) < 10^-p.
BigNumber inverseSquareRootTo(int c, int digits)
{
    const BigNumber operand(c);
    if (digits <= kStartDigits) {
        return cutToDigits(inverseRootStart(operand, 2, true), digits + 2);
    }
    const int half = previousDigits(digits);
    const BigNumber y = inverseSquareRootTo(c, half);
    BigNumber residual = exactDifference(g_one, y.square().multiplyByInt(c));
    const BigNumber correction = cutToDigits(
        y.times(cutToDigits(std::move(residual), digits - half + 2)).dividedByInt(2), digits - half + 3);
    return cutToDigits(exactSum(y, correction), digits + 2);
}
