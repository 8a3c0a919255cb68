#include "number/newton_shortcut.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "number/close_inverse_root.h"
#include "number/cut_power.h"
#include "number/division_by_int.h"
#include "number/newton_schedule.h"
#include "number/newton_start.h"

// Why the digits are the schedule's. Let T = x^(-1/k) (the sign of x for an
// odd k), P the schedule's target and E the power of ten of T's first digit.
//
// 1. The schedule stops in one of two ways (newton_schedule.h):
//    (a) on an exact zero residual: its estimate is T itself, kept whole;
//    (b) on a residual r with |r| < 10^-P: its estimate y = T (1 - r)^(1/k),
//        rounded half up to P - 1 significant digits, or kept as it is when
//        it has fewer than P digits. Both are "y rounded half up to P - 1
//        digits": a number of fewer digits is on that grid already.
//    So in (b) |y/T - 1| <= 1.01 * 10^-P / k.
// 2. When T is a terminating decimal, it has at most P - 1 significant
//    digits, so (a) also gives T rounded half up to P - 1 digits. For
//    T = M 10^s with M not a multiple of 10, x = M^-k 10^-ks: when M = 2^i
//    x spells 5^ik, of at least as many digits as M; when M = 5^j x spells
//    2^jk, of at least as many digits as M when k >= 3 (8^j > 5^j); and
//    P - 1 >= x's digit count. Orders 1 and 2 with an x that spells 2^m, k
//    dividing m, whose 5^(m/k) may have P digits or more, are left to the
//    schedule (mayEndAtOrBelowTarget).
// 3. The shortcut takes an approximation a with |a/T - 1| <= 10^-D,
//    D = P + kApproximationGuard (close_inverse_root.h). With rho a bound on
//    the stopping |r| (10^-P, or the narrower one of point 5), every estimate
//    of (a) and (b) lies within a relative W = 1.02 (rho/k + 10^-D) of a,
//    that is within w = W a / u units u = 10^(E-P+2) of the (P - 1)-th digit:
//    w <= 1.02 (d + 1) 10^(P-2) (rho/k + 10^-D), d a's first digit.
// 4. Rounding half up to P - 1 digits is constant on an interval with no
//    half unit in it. Let t in [0, 1) be a's digits after the first P - 1, in
//    units u. When |t - 1/2| > w, and the first P - 1 digits of a are neither
//    all nines nor 1 followed by zeros (so every candidate has the power of
//    ten of a), every estimate of 1 and 2 rounds as a does: the schedule's
//    result is a rounded half up to P - 1 digits, which is what is returned.
// Otherwise (a half unit within w, or the rare shapes above) the shortcut
// declines and the schedule runs.
//
// 5. For k <= kLargestFollowedOrder the stopping residual is followed from
//    the schedule's own start y0 (stoppingResidualBound; the square root's
//    differs from that of the order -2). Let r be the residual of
//    a pass (r in (-1/100, 1)), rc it cut (|r| - 10^-(P+9) <= |rc| <= |r|),
//    yc the cut estimate, d = (1 - x yc^k) - rc (|d| <= (2k + 1) 10^-(P+9): the
//    cut of y moves x y^k < 2 by at most 2k 10^-(P+9)) and q the step's
//    factor c rc, c = (1 + gamma)/k: exact for k <= 2 (gamma = 0), and for
//    k >= 3 within 10^-(P+9) of (1 + gamma) rc / k, |gamma| <= 10^-p with p
//    stepFactorPrecision(P) (c is 1/k rounded by the schedule at p). With
//    f(r) = 1 - (1 - r)(1 + r/k)^k, the next residual is
//        1 - (1 - rc - d)(1 + q)^k
//          = f(rc) - (1 - rc)((1 + q)^k - (1 + rc/k)^k) + d (1 + q)^k,
//    where 0.49 r^2 <= f(r) <= r^2 on (-1/100, 1) (f(r) = r^2 for k = 1,
//    (1 + r/k)^k lies between 1 + r and e^r), and for |r| <= 10^-3
//    f(r) = (k+1)/(2k) r^2 (1 +- 3|r|) (f = 1 - e^-A, A = -ln((1 - r)(1 + r/k)^k)
//    = (k+1)/(2k) r^2 + r^3 (1 - 1/k^2)/3 + ...); |(1 + q)^k - (1 + rc/k)^k| <=
//    2.8 k |q - rc/k| and (1 + q)^k <= e^1.01. So, with F the factor of f,
//        F rc^2 - 3 |gamma| |r| - N <= |next| <= F rc^2 + 3 |gamma| |r| + N,
//    N = (6k + 4) 10^-(P+9) <= 10^-(P+5). The first residual, 1 - (y0/T)^k,
//    is read from y0 and the approximation. Passes are followed while the
//    bounds say surely whether each stops; the pass that surely stops gives
//    its upper bound. Where a pass may or may not stop, rho stays 10^-P.
namespace {

// Digits of the approximation beyond the target: 10^(P-2-D) is then
// negligible beside 1/(100k).
constexpr long long kApproximationGuard = 12;  // digits

// Digits of the approximation read beyond the start's own to measure the start's
// error: that error lies near the start's last digits, far above the cut.
constexpr long long kStartReadGuard = 40;  // digits

// The tail t is read from this many digits; the rest weighs below 10^-16.
constexpr int kTailDigits = 17;  // digits

// Allowance for the rounding of the doubles that compare t with w.
constexpr double kSafetyFactor = 1.05;
constexpr double kTailRoundingSlack = 1e-12;

// The orders whose residuals point 5 follows: N stays below 10^-(P+5).
constexpr unsigned int kLargestFollowedOrder = 1000;

// Residuals up to 10^kSmallResidual take the close factor of point 5.
constexpr double kSmallResidual = -3.0;  // powers of ten

// A power of two 2^m has m = log2 of its digits as an integer; its last digit
// is even. The logarithm from the first 17 digits and the digit count is
// within 10^-5 of the true one for any count below 2^31.
constexpr int kMantissaDigits = 17;  // digits
constexpr double kLogTolerance = 1e-4;

std::atomic<long long> decidedCount{0};
std::atomic<long long> fallbackCount{0};

// log10 |number| for a nonzero number, from its first digits.
double log10Magnitude(const BigNumber& number)
{
    return static_cast<double>(number.exponent) + std::log10(leadingMantissa(number, kMantissaDigits));
}

// Whether x spells 2^m with k dividing m and 5^(m/k), the digits of T, may
// reach the target's P digits.
bool mayEndAtOrBelowTarget(const BigNumber& x, unsigned int k, long long target)
{
    const double last = x.digits[x.length - 1];
    if (std::fmod(last, 2.0) != 0.0) {
        return false;
    }
    const double log2Value = (log10Magnitude(x) + static_cast<double>(x.length - 1 - x.exponent)) * std::log2(10.0);
    const double power = std::nearbyint(log2Value);
    if (std::fabs(log2Value - power) >= kLogTolerance || std::fmod(power, static_cast<double>(k)) != 0.0) {
        return false;
    }
    const double quotientDigits = power / k * std::log10(5.0) + 1.0;
    return quotientDigits + 1.0 >= static_cast<double>(target);
}

// Whether the first `kept` digits are all nines, or 1 followed by zeros.
bool isAtPowerOfTen(const BigNumber& a, long long kept)
{
    bool allNines = true;
    bool oneAndZeros = a.digits[0] == 1.0;
    for (long long i = 0; i < kept && (allNines || oneAndZeros); ++i) {
        const double digit = digitAtPower(a, a.exponent - i);
        allNines = allNines && digit == 9.0;
        oneAndZeros = oneAndZeros && (i == 0 || digit == 0.0);
    }
    return allNines || oneAndZeros;
}

// Point 5, in powers of ten: lower and upper bounds on |r| of one pass, and
// those of the next, for |gamma| <= 10^gammaBound.
struct ResidualBounds {
    double lower;
    double upper;
};

// log10(10^a + 10^b).
double logSum(double a, double b)
{
    const double larger = std::fmax(a, b);
    return larger + std::log10(1.0 + std::pow(10.0, std::fmin(a, b) - larger));
}

ResidualBounds nextPass(ResidualBounds bounds, unsigned int k, double gammaBound, double noise)
{
    const double slack = 1e-12;
    // The factor of r^2: (k+1)/(2k) (1 +- 3|r|) for |r| <= 10^-3, else 0.49 to 1;
    // |rc| >= (1 - 10^-9) |r| as |r| >= 10^-P.
    const bool isSmall = bounds.upper <= kSmallResidual;
    const double halfSteps = std::log10((k + 1.0) / (2.0 * k));
    const double spread = 3.0 * std::pow(10.0, bounds.upper);
    const double highFactor = isSmall ? halfSteps + std::log10(1.0 + spread) : 0.0;
    const double lowFactor = (isSmall ? halfSteps + std::log10(1.0 - spread) : std::log10(0.49)) + 2.0 * std::log10(1.0 - 1e-9);
    const double linear = logSum(gammaBound + bounds.upper + std::log10(3.0), noise);  // 3|gamma||r| + N
    double upper = logSum(2.0 * bounds.upper + highFactor, linear);
    upper += slack * std::fabs(upper) + slack;
    double lower = -HUGE_VAL;
    const double quadratic = 2.0 * bounds.lower + lowFactor;
    if (linear < quadratic - std::log10(2.0)) {
        lower = quadratic + std::log10(1.0 - std::pow(10.0, linear - quadratic));
        lower -= slack * std::fabs(lower) + slack;
    }
    return {lower, upper};
}

// log10 of a bound on |r| of the residual the schedule stops on (point 5), for
// the schedule's target P at the precision g; -P where it cannot be narrowed.
double stoppingResidualBound(const BigNumber& x, unsigned int k, bool isSquareRoot, long long target,
                             long long precision, const BigNumber& approximation, long long digits)
{
    const double belowTarget = -static_cast<double>(target);
    if (k > kLargestFollowedOrder) {
        return belowTarget;
    }
    BigNumber start = newtonStart(x, k, isSquareRoot);
    start.trim();
    start.negative = 0;
    // The approximation is read to its first H digits, as many as y0 has and a guard:
    // cut there, it stays within a relative 10^-(H-2) of T, and y0 - T shows in them
    // long before (a whole approximation would cost a pass over every digit).
    const long long readDigits = std::min(digits, static_cast<long long>(start.length) + kStartReadGuard);
    BigNumber cut;
    const BigNumber difference = start.minus(cutIfLonger(approximation, readDigits, cut));
    if (isZeroForm(difference)) {
        return belowTarget;
    }
    // y0/T - 1 = delta within an absolute 2 * 10^-(H-2), read to 10^-15 relatively.
    const double logDelta = log10Magnitude(difference) - log10Magnitude(approximation);
    const double relativeError = 1e-6 + 2.0 * std::pow(10.0, -static_cast<double>(readDigits - 2) - logDelta);
    if (logDelta < -300.0 || relativeError > 1e-3) {
        return belowTarget;
    }
    const double delta = (difference.negative ? -1.0 : 1.0) * std::pow(10.0, logDelta);
    const double first = -std::expm1(k * std::log1p(delta));
    if (first <= -0.01 || first >= 1.0 || first == 0.0) {
        return belowTarget;
    }
    const double margin = std::log10(1.0 + 4.0 * k * relativeError);
    ResidualBounds bounds{std::log10(std::fabs(first)) - margin, std::log10(std::fabs(first)) + margin};
    const double gammaBound = k <= 2u ? -HUGE_VAL : -static_cast<double>(stepFactorPrecision(target, precision));
    const double noise = -static_cast<double>(target + 5);
    while (bounds.upper >= belowTarget) {
        if (bounds.lower < belowTarget) {
            return belowTarget;  // this pass may stop or not
        }
        bounds = nextPass(bounds, k, gammaBound, noise);
    }
    return bounds.upper;
}

// Point 4: whether every estimate near a rounds as a does, for a stopping
// residual below 10^stoppingBound.
bool roundsAlike(const BigNumber& a, unsigned int k, long long target, long long digits, double stoppingBound)
{
    const long long kept = target - 1;
    if (isAtPowerOfTen(a, kept)) {
        return false;
    }
    double tail = 0.0;
    double unit = 0.1;
    for (long long i = kept; i < kept + kTailDigits; ++i) {
        tail += digitAtPower(a, a.exponent - i) * unit;
        unit /= 10.0;
    }
    const double relative = std::pow(10.0, static_cast<double>(target - 2) + stoppingBound) / k +
                            std::pow(10.0, static_cast<double>(target - 2 - digits));
    const double width = kSafetyFactor * (a.digits[0] + 1.0) * relative + kTailRoundingSlack;
    return std::fabs(tail - 0.5) > width;
}

// |x|^(-1/k) within a relative 10^-digits (point 3): the reciprocal of a short x by
// long division, cut to that many digits and so low by less than a unit of the last,
// the rest by closeInverseRoot.
bool approximateInverseRoot(const BigNumber& x, unsigned int k, long long digits, BigNumber& approximation)
{
    if (k != 1u || x.length > kShortOperandDigits) {
        return closeInverseRoot(x, k, digits, approximation);
    }
    approximation.assign(reciprocalOfInt(digitsAsInt(x), digits + 1));
    approximation.exponent -= static_cast<int>(lastPower(x));
    return true;
}

bool decide(const BigNumber& x, unsigned int k, bool isSquareRoot, long long precision, BigNumber& estimate)
{
    const NewtonSchedule schedule(x, precision);
    if (k <= 2u && mayEndAtOrBelowTarget(x, k, schedule.targetDigits())) {
        return false;
    }
    const long long digits = schedule.targetDigits() + kApproximationGuard;
    BigNumber approximation;
    if (!approximateInverseRoot(x, k, digits, approximation)) {
        return false;
    }
    const double stoppingBound =
        stoppingResidualBound(x, k, isSquareRoot, schedule.targetDigits(), precision, approximation, digits);
    if (!roundsAlike(approximation, k, schedule.targetDigits(), digits, stoppingBound)) {
        return false;
    }
    schedule.roundToTarget(approximation);
    approximation.trim();
    approximation.negative = x.negative;
    estimate.assign(std::move(approximation));
    return true;
}

}  // namespace

bool scheduleEstimateByShortcut(const BigNumber& x, unsigned int k, bool isSquareRoot, long long precision,
                                BigNumber& estimate)
{
    const bool decided = decide(x, k, isSquareRoot, precision, estimate);
    ++(decided ? decidedCount : fallbackCount);
    return decided;
}

ShortcutTally shortcutTally()
{
    return {decidedCount.load(), fallbackCount.load()};
}
