#include "number/close_inverse_root.h"

#include <algorithm>
#include <vector>

#include "fft/carry.h"
#include "number/work_context.h"
#include "number/cut_power.h"
#include "number/division_by_int.h"
#include "number/newton_start.h"

namespace {

// Digits every pass keeps beyond the ones it makes correct, so that its cuts
// stay well below the error it leaves.
constexpr long long kPassGuard = 4;  // digits

// The starts of newton_start.h are good to about nine digits, or for roots
// of numbers below 1 short by a power of ten in the exponent's remainder.
// The first passes run at this precision until the residual is below
// 10^-kStartDigits, then the precision doubles.
constexpr long long kStartDigits = 8;       // digits
constexpr long long kCoarsePrecision = 20;  // digits
constexpr int kMostCoarsePasses = 60;       // each from below gains at least a fixed share

// The residual bound of the final value: worked out from its power cut to
// W = digits + kCertificateGuard digits, it lies within 10^(13-W) of the
// exact one (NewtonSchedule's residualOf says why).
constexpr long long kCertificateGuard = 16;  // digits

// 1 - m*y^k with y^k cut to `kept` digits and m to as many.
BigNumber cutResidual(const BigNumber& m, unsigned int k, const BigNumber& y, long long kept)
{
    BigNumber cutM;
    return residualFromPower(cutIfLonger(m, kept, cutM), y, k, kept);
}

// y*r/k to `digits` significant digits and a few more: r and y cut to them.
BigNumber correctionOf(const BigNumber& y, const BigNumber& r, unsigned int k, long long digits)
{
    BigNumber cutY, cutR;
    BigNumber product = cutIfLonger(y, digits + kPassGuard, cutY).times(cutIfLonger(r, digits, cutR));
    if (k == 2u) {
        product.multiply(BigNumber(".5"));
    } else if (k > 2u) {
        product.assign(product.dividedByInt(static_cast<int>(k)));
    }
    return product;
}

// One Newton pass y + y*(1 - m*y^k)/k toward p correct digits, from a y with
// about half as many; every operand is cut to what p needs.
BigNumber refined(const BigNumber& m, unsigned int k, const BigNumber& y, long long p)
{
    const long long kept = p + kPassGuard + decimalDigits(k);
    BigNumber r = cutResidual(m, k, y, kept);
    const long long residualDigits = p + kPassGuard + r.exponent + 1;  // down to 10^-(p + guard)
    if (isZeroForm(r) || residualDigits < 1) {
        return y;
    }
    const BigNumber correction = correctionOf(y, r, k, residualDigits);
    return cutToDigits(y.plus(correction), static_cast<int>(p + kPassGuard));
}

// The products of the power y^k: a squaring for each bit of k after the first, and a
// product for each further bit set.
int powerProducts(unsigned int k)
{
    int products = 0;
    for (unsigned int rest = k; rest > 1u; rest /= 2u) {
        products += 1 + static_cast<int>(rest % 2u);
    }
    return products;
}

// The work of a pass toward p digits, in the progress bar's units: the power y^k
// of y's p/2 digits, its first squaring p digits long and each further product of
// powers cut to p up to 2p; the operand, cut to p, times that power; and the
// correction y r. The operand makes most of a pass's work while it is longer than
// the pass's digits.
long long passWork(long long operandDigits, unsigned int k, long long p)
{
    const double digits = static_cast<double>(p);
    const long long power = k < 2u ? 0 : productWork(digits) + (powerProducts(k) - 1) * productWork(2 * digits);
    return power + productWork(static_cast<double>(std::min(operandDigits, p)) + digits) + productWork(digits);
}

// The check of the final y: its power, from y's digits, and the whole operand times it.
long long certificateWork(long long operandDigits, unsigned int k, long long digits)
{
    const double d = static_cast<double>(digits);
    return powerProducts(k) * productWork(2 * d) + productWork(static_cast<double>(operandDigits) + d);
}

bool isBelowPowerOfTen(const BigNumber& r, long long digits)
{
    return isZeroForm(r) || -static_cast<long long>(r.exponent) > digits;
}

// From the double-precision start to a residual below 10^-kStartDigits.
bool coarseStart(const BigNumber& m, unsigned int k, BigNumber& y)
{
    y.assign(newtonStart(m, k, k == 2u));
    y.trim();
    for (int pass = 0; pass < kMostCoarsePasses; ++pass) {
        if (isBelowPowerOfTen(cutResidual(m, k, y, kCoarsePrecision + decimalDigits(k)), kStartDigits)) {
            return true;
        }
        y.assign(refined(m, k, y, kCoarsePrecision));
    }
    return false;
}

// The precisions of the passes, the last first: each about half the one after.
std::vector<long long> passPrecisions(long long digits)
{
    std::vector<long long> precisions;
    for (long long p = digits + kPassGuard; p > kStartDigits; p = p / 2 + 1) {
        precisions.push_back(p);
    }
    return precisions;
}

// With r' = 1 - m*cutPower(y, k, W), the exact r = 1 - m*y^k lies in
// [r' - 10^(13-W), r'] (as m*y^k is positive, k < 10^11 / 6 and W >= 12).
// For |r'| < 10^-(digits+1) and W >= digits + 16, |r| < 1.01 * 10^-(digits+1),
// and y = |x|^(-1/k) (1 - r)^(1/k) with |(1 - r)^(1/k) - 1| <= |r| / (k (1 - |r|)),
// below 10^-digits.
bool isCertified(const BigNumber& m, unsigned int k, const BigNumber& y, long long digits)
{
    return isBelowPowerOfTen(residualFromPower(m, y, k, digits + kCertificateGuard), digits + 1);
}

}  // namespace

bool closeInverseRoot(const BigNumber& x, unsigned int k, long long digits, BigNumber& y)
{
    if (k == 0u || k > static_cast<unsigned int>(kLargestDivisor)) {
        return false;
    }
    BigNumber store;
    const BigNumber& m = trimmedForm(x, true, store);
    if (!coarseStart(m, k, y)) {
        return false;
    }
    const std::vector<long long> precisions = passPrecisions(digits);
    const long long total = inverseRootWork(m.length, k, digits);
    long long done = 0;
    for (auto p = precisions.rbegin(); p != precisions.rend(); ++p) {
        const long long pass = passWork(m.length, k, *p);
        reportProgress(done, total, done + pass);
        y.assign(refined(m, k, y, *p));
        done += pass;
    }
    reportProgress(done, total, total);
    if (isCertified(m, k, y, digits)) {
        return true;
    }
    y.assign(refined(m, k, y, digits + kPassGuard));  // a pass that fell short by a digit or two
    return isCertified(m, k, y, digits);
}

long long inverseRootWork(long long operandDigits, unsigned int k, long long digits)
{
    long long work = certificateWork(operandDigits, k, digits);
    for (const long long p : passPrecisions(digits)) {
        work += passWork(operandDigits, k, p);
    }
    return work;
}
