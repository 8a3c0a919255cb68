#include "functions/hyperbolic.h"

#include <algorithm>
#include <cmath>

#include "functions/enclosure_steps.h"
#include "functions/exponential.h"
#include "number/exact_sum.h"
#include "number/integer_steps.h"
#include "number/newton_relative_digits.h"

namespace {

constexpr double kLn10 = 2.302585092994045684;

enum class Size { Tiny, Middle, Large };

// Tiny: |x| < 10^(p + 1) with p <= -(digits / 2 + 2), so |x|^2 / 3 < 10^-(digits + 2).
// Large: 2|x| >= digits ln 10 + 4, so e^-2|x| < 0.02 x 10^-digits.
Size sizeOf(const BigNumber& x, int digits)
{
    if (leadingPower(x) <= -(static_cast<long long>(digits) / 2 + 2))
        return Size::Tiny;
    if (log10Magnitude(x) >= std::log10((digits * kLn10 + 4.0) / 2.0))
        return Size::Large;
    return Size::Middle;
}

BigNumber half(BigNumber x)
{
    x.multiplyByInt(5);
    x.exponent -= 1;
    return x;
}

// a = e^|x| and b = e^-|x|, each within a relative 1.1 x 10^-D: a from expTo within
// 0.031 x 10^-D, b its reciprocal within 10^-(D + 1) more.
struct ExpPair {
    BigNumber a;
    BigNumber b;
};

ExpPair expPair(const BigNumber& x, int d)
{
    BigNumber a = expTo(magnitudeOf(x), d);
    BigNumber b = reciprocalTo(a, d + 1);
    return ExpPair{std::move(a), std::move(b)};
}

// Digits more for a - b: cosh / |sinh| = coth |x| <= 1 + 1/|x| <= 2 x 10^extra.
int cancelledDigits(const BigNumber& x)
{
    return static_cast<int>(std::max(0LL, -leadingPower(x)));
}

// The value's sign on the magnitude's enclosure.
Enclosure withSignOf(const BigNumber& x, Enclosure enclosure)
{
    enclosure.approximation.negative = x.negative && !isZeroForm(enclosure.approximation);
    return enclosure;
}

// x within |x|^3 / 3 < 10^(3p + 3) of sinh x and of tanh x, p the power of its first
// digit, and cut to digits + 2 digits, 10^(p - digits - 1) more.
Enclosure tinyEnclosure(const BigNumber& x, int digits)
{
    const long long power = leadingPower(x);
    return Enclosure{cutToDigits(x, digits + 2), std::max(3 * power + 3, power - digits - 1) + 1};
}

}  // namespace

// Middle: a - b off by at most 1.1 x 10^-D (a + b) = 2.2 x 10^-D cosh, a relative
// 4.4 x 10^(extra - D) of sinh; D = digits + 2 + extra keeps it below 0.05 x 10^-digits.
// Large: a / 2 within 0.031 x 10^-(digits + 2) of e^|x| / 2, which is within a
// relative e^-2|x| < 0.02 x 10^-digits of sinh |x|.
Enclosure sinhEnclosure(const BigNumber& x, int digits)
{
    switch (sizeOf(x, digits)) {
    case Size::Tiny:
        return tinyEnclosure(x, digits);
    case Size::Large:
        return withSignOf(x, relativeEnclosure(half(expTo(magnitudeOf(x), digits + 2)), digits));
    case Size::Middle:
        break;
    }
    const ExpPair pair = expPair(x, digits + 2 + cancelledDigits(x));
    return withSignOf(x, relativeEnclosure(half(exactDifference(pair.a, pair.b)), digits));
}

// (a + b) / 2 within a relative 1.1 x 10^-(digits + 2); for a large |x| as sinh.
Enclosure coshEnclosure(const BigNumber& x, int digits)
{
    if (sizeOf(x, digits) == Size::Large)
        return relativeEnclosure(half(expTo(magnitudeOf(x), digits + 2)), digits);
    const ExpPair pair = expPair(x, digits + 2);
    return relativeEnclosure(half(exactSum(pair.a, pair.b)), digits);
}

// Middle: (a - b) within a relative 4.4 x 10^(extra - D), (a + b) within
// 1.1 x 10^-D, the quotient 10^-D more: below 0.07 x 10^-digits.
// Large: 1 - tanh |x| = 2 / (e^2|x| + 1) < 2 e^-2|x| < 0.04 x 10^-digits.
Enclosure tanhEnclosure(const BigNumber& x, int digits)
{
    switch (sizeOf(x, digits)) {
    case Size::Tiny:
        return tinyEnclosure(x, digits);
    case Size::Large:
        return withSignOf(x, Enclosure{BigNumber(1), -static_cast<long long>(digits)});
    case Size::Middle:
        break;
    }
    const int d = digits + 2 + cancelledDigits(x);
    const ExpPair pair = expPair(x, d);
    const BigNumber quotient = quotientTo(exactDifference(pair.a, pair.b), exactSum(pair.a, pair.b), d);
    return withSignOf(x, relativeEnclosure(quotient, digits));
}
