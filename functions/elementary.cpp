#include "functions/elementary.h"

#include <algorithm>
#include <cmath>

#include "functions/enclosure_steps.h"
#include "functions/euler_gamma.h"
#include "functions/exact_power.h"
#include "functions/exponential.h"
#include "functions/hyperbolic.h"
#include "functions/log_constants.h"
#include "functions/logarithm.h"
#include "number/correctly_rounded.h"
#include "number/exact_sum.h"
#include "number/newton_relative_digits.h"

namespace {

bool isZeroValue(const BigNumber& x)
{
    return leadingZeroDigits(x) == x.length;
}

BigNumber trimmedCopy(const BigNumber& x)
{
    BigNumber trimmed(x);
    trimmed.trim();
    return trimmed;
}

// A power of ten 10^k: trimmed, one digit 1.
bool isPowerOfTen(const BigNumber& trimmed)
{
    return trimmed.length == 1 && trimmed.digits[0] == 1.0 && !trimmed.negative;
}

bool isWholeValue(const BigNumber& trimmed)
{
    return lastPower(trimmed) >= 0;
}

// log10 of a bound on a sum of two values known by their log10.
double log10OfSum(double a, double b)
{
    return std::max(a, b) + std::log10(2.0);
}

}  // namespace

BigNumber naturalLog(const BigNumber& x, int precision)
{
    const BigNumber trimmed = trimmedCopy(x);
    if (isPowerOfTen(trimmed) && trimmed.exponent == 0)
        return BigNumber();
    return correctlyRounded([&](int digits) { return lnEnclosure(trimmed, digits); }, precision);
}

// ln x / ln 10: with |y - ln x| <= 10^ey and L within a relative 10^-(digits + 3)
// of ln 10, the quotient q (within a relative 10^-(digits + 3) of y / L) is off by
// at most 10^ey / 2.3 + 2.1 |q| 10^-(digits + 3).
BigNumber commonLog(const BigNumber& x, int precision)
{
    const BigNumber trimmed = trimmedCopy(x);
    if (isPowerOfTen(trimmed))
        return BigNumber(trimmed.exponent);
    return correctlyRounded(
        [&](int digits) {
            const Enclosure ln = lnEnclosure(trimmed, digits + 1);
            BigNumber magnitude(ln.approximation);
            magnitude.negative = 0;
            BigNumber quotient = quotientTo(magnitude, ln10To(digits + 3), digits + 3);
            quotient.negative = ln.approximation.negative;
            const long long errorPower = std::max(ln.errorPower, leadingPower(quotient) + 1 - (digits + 3) + 1) + 1;
            return Enclosure{std::move(quotient), errorPower};
        },
        precision);
}

BigNumber exponential(const BigNumber& x, int precision)
{
    if (isZeroValue(x))
        return BigNumber(1);
    const BigNumber trimmed = trimmedCopy(x);
    return correctlyRounded([&](int digits) { return relativeEnclosure(expTo(trimmed, digits), digits); },
                            precision);
}

// 10^x = 10^m e^(f ln 10) with m = floor(x) and 0 < f < 1: f cut after
// 10^-(digits + 4) and ln 10 within a relative 10^-(digits + 3) put f ln 10 within
// 2.31 x 10^-(digits + 3) + 2.31 x 10^-(digits + 4), a relative 0.026 x 10^-digits
// of the power; e^z adds 0.031 x 10^-(digits + 2).
BigNumber powerOfTen(const BigNumber& x, int precision)
{
    const BigNumber trimmed = trimmedCopy(x);
    if (isWholeValue(trimmed))
        return powerOfTenNumber(integerPart(trimmed));
    long long m = integerPart(trimmed);
    BigNumber fraction = exactDifference(trimmed, BigNumber(static_cast<int>(m)));
    if (fraction.negative) {
        --m;
        fraction = exactSum(fraction, BigNumber(1));
    }
    return correctlyRounded(
        [&](int digits) {
            const BigNumber z = cutAtPower(fraction, -(static_cast<long long>(digits) + 4)).times(ln10To(digits + 3));
            BigNumber power = expTo(z, digits + 2);
            power.exponent += static_cast<int>(m);
            return relativeEnclosure(std::move(power), digits);
        },
        precision);
}

BigNumber hyperbolicSine(const BigNumber& x, int precision)
{
    if (isZeroValue(x))
        return BigNumber();
    const BigNumber trimmed = trimmedCopy(x);
    return correctlyRounded([&](int digits) { return sinhEnclosure(trimmed, digits); }, precision);
}

BigNumber hyperbolicCosine(const BigNumber& x, int precision)
{
    if (isZeroValue(x))
        return BigNumber(1);
    const BigNumber trimmed = trimmedCopy(x);
    return correctlyRounded([&](int digits) { return coshEnclosure(trimmed, digits); }, precision);
}

BigNumber hyperbolicTangent(const BigNumber& x, int precision)
{
    if (isZeroValue(x))
        return BigNumber();
    const BigNumber trimmed = trimmedCopy(x);
    return correctlyRounded([&](int digits) { return tanhEnclosure(trimmed, digits); }, precision);
}

// x^y = e^z with z = y ln x. With |l - ln x| <= 10^el and y cut to c (|y - c| <=
// 10^ec), c l is off from y ln x by at most |y| 10^el + 10^ec |l| (1 + ...); e^z
// then moves by a relative 1.01 times that, and expTo adds 0.031 x 10^-(digits + 2).
BigNumber realPower(const BigNumber& x, const BigNumber& y, int precision)
{
    if (isZeroValue(x))
        return BigNumber();
    const BigNumber base = trimmedCopy(x);
    const BigNumber exponent = trimmedCopy(y);
    BigNumber exact;
    if (exactPower(base, exponent, precision, exact))
        return roundedToDigits(exact, std::max(precision, 1));
    const double yLog = log10Magnitude(exponent) + 1.0;  // |y| < 10^yLog
    return correctlyRounded(
        [&](int digits) {
            const long long want = static_cast<long long>(digits) + 3;
            const long long yExtra = std::max(0LL, static_cast<long long>(std::ceil(yLog)));
            const Enclosure ln = lnEnclosure(base, static_cast<int>(want + yExtra + 1));
            const double lLog = static_cast<double>(leadingPower(ln.approximation) + 1);
            const long long cutPower = -(want + 2) - std::max(0LL, static_cast<long long>(std::ceil(lLog)));
            const BigNumber shortY = cutAtPower(exponent, cutPower);
            const BigNumber z = shortY.times(ln.approximation);
            const double zErrorLog = log10OfSum(yLog + static_cast<double>(ln.errorPower),
                                                static_cast<double>(cutPower) + lLog) + std::log10(1.01);
            BigNumber power = expTo(z, digits + 2);
            if (zErrorLog > -2.0)  // e^dz - 1 <= 1.01 dz needs |dz| <= 0.01: ask for more
                return Enclosure{std::move(power), leadingPower(power) + 2};
            const double relativeLog = log10OfSum(zErrorLog, std::log10(0.031) - (digits + 2.0));
            const long long errorPower = leadingPower(power) + 1 + static_cast<long long>(std::ceil(relativeLog + 0.01));
            return Enclosure{std::move(power), errorPower};
        },
        precision);
}

BigNumber ln2Constant(int precision)
{
    return correctlyRounded([](int digits) { return relativeEnclosure(ln2To(digits), digits); }, precision);
}

BigNumber ln10Constant(int precision)
{
    return correctlyRounded([](int digits) { return relativeEnclosure(ln10To(digits), digits); }, precision);
}

BigNumber eulerGammaConstant(int precision)
{
    return correctlyRounded([](int digits) { return eulerGammaEnclosure(digits); }, precision);
}
