#include "functions/function_limits.h"

#include <algorithm>
#include <cmath>

#include "functions/enclosure_steps.h"
#include "functions/euler_gamma.h"

namespace {

constexpr double kLn10 = 2.302585092994045684;
// Far above every limit, yet small enough that sums of a few stay within 64 bits.
constexpr long long kBeyondLimits = 1000000000000000LL;  // 10^15
// Digits worked with beyond the shown ones: the retries' guard digits, which double
// from 10 while a rounding stays undecided.
constexpr long long kWorkGuardDigits = 64;  // digits
// The longest number a series or a Newton pass builds, in units of the digits worked
// with: a series' products and sums hold up to about three times them, and a
// logarithm close to 1 or the sine of a small x works with up to 1.5 times the shown
// digits.
constexpr long long kWorkFactor = 6;

// The work's own numbers, or a copy of the operand (and x - 1 beside it for ln), which
// is longer.
long long workDigits(const BigNumber& x, int precision)
{
    return std::max(kWorkFactor * (precision + kWorkGuardDigits), static_cast<long long>(x.length) + 1);
}

// The magnitude of the exponent of 10^v, v known by log10 |v| = log10OfV within
// about 10^-15 (an upper bound is taken): floor |v| or floor |v| + 1, the one more
// for a rounding that carries into a new digit (9.99... to 10).
long long exponentOf(double log10OfV)
{
    if (log10OfV > 14.0)
        return kBeyondLimits;
    return static_cast<long long>(std::floor(std::pow(10.0, log10OfV) * (1.0 + 1e-13))) + 1;
}

bool isZeroValue(const BigNumber& x)
{
    return leadingZeroDigits(x) == x.length;
}

}  // namespace

ResultSize sizeOfLogarithm(const BigNumber& x, int precision)
{
    // ln x lies within about 10^-(x's digits) of 0 at the least, and below 10^10.
    return ResultSize{workDigits(x, precision), static_cast<long long>(x.length) + 2};
}

ResultSize sizeOfExponential(const BigNumber& x, int precision)
{
    const long long exponent = isZeroValue(x) ? 0 : exponentOf(log10Magnitude(x) - std::log10(kLn10));
    return ResultSize{workDigits(x, precision), exponent};
}

ResultSize sizeOfHyperbolicTangent(const BigNumber& x, int precision)
{
    return ResultSize{workDigits(x, precision), 1};
}

ResultSize sizeOfPowerOfTen(const BigNumber& x, int precision)
{
    const long long exponent = isZeroValue(x) ? 0 : exponentOf(log10Magnitude(x));
    return ResultSize{workDigits(x, precision), exponent};
}

ResultSize sizeOfRealPower(const BigNumber& x, const BigNumber& y, int precision)
{
    const long long digits = std::max(workDigits(x, precision), static_cast<long long>(y.length) + 1);
    if (isZeroValue(x))
        return ResultSize{digits, 0};
    // log10Magnitude reads x's first 17 digits: off by less than 10^-15.
    const double log10OfLog = std::log10(std::fabs(log10Magnitude(x)) + 1e-15);
    return ResultSize{digits, exponentOf(log10Magnitude(y) + log10OfLog)};
}

ResultSize sizeOfLogConstant(int precision)
{
    return ResultSize{kWorkFactor * (precision + kWorkGuardDigits), 1};
}

ResultSize sizeOfEulerGamma(int precision)
{
    return ResultSize{eulerGammaWorkDigits(precision + kWorkGuardDigits), 1};
}
