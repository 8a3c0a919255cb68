#include "functions/inverse_tangent.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "fft/cancellation.h"
#include "functions/fixed_places.h"
#include "functions/sine_series.h"
#include "number/exact_sum.h"
#include "number/integer_steps.h"
#include "number/work_context.h"

namespace {

// Correct digits of the start from a double's atan; a start from t itself (for t
// below 10^-300, out of a double's reach) is within t^2/3, far more.
constexpr long long kDoubleStartDigits = 14;  // digits
constexpr long long kSmallStartPower = -300;  // below 10^this, t is the start
constexpr int kDoubleDigits = 17;             // digits a double's text holds

// |t| read into a double, as its first digits and power of ten: t = m x 10^power.
double leadingDigits(const BigNumber& t, long long& power)
{
    const int lead = leadingZeroDigits(t);
    double m = 0;
    for (int i = 0; i < kDoubleDigits && lead + i < t.length; ++i)
        m += t.digits[lead + i] * std::pow(10.0, -i);
    power = leadingPower(t);
    return m;
}

// The decimal of a double, to its 17 significant digits.
BigNumber numberOfDouble(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.16e", std::fabs(v));
    BigNumber digits(BigNumber::ofLength(kDoubleDigits, 0));
    int count = 0;
    for (const char* c = text; *c != 'e' && count < kDoubleDigits; ++c)
        if (*c >= '0' && *c <= '9')
            digits.digits[count++] = *c - '0';
    digits.exponent = std::atoi(std::strchr(text, 'e') + 1);
    digits.negative = v < 0 ? 1 : 0;
    trimInPlace(digits);
    return digits;
}

BigNumber startOf(const BigNumber& t, long long& startDigits)
{
    long long power = 0;
    const double m = leadingDigits(t, power);
    if (power < kSmallStartPower) {
        startDigits = -2 * power;
        return t;
    }
    startDigits = kDoubleStartDigits;
    const double y = std::atan(m * std::pow(10.0, static_cast<double>(power)));
    return numberOfDouble(t.negative ? -y : y);
}

// One pass at `places`: the correction u from sin and cos of y to those places, and
// the error of u as a power of ten. With s and c within e = units x 10^-places, the
// numerator t c - s and the denominator c + t s (|t| <= 1) are each within 2e, the
// denominator above 0.69 (|y| < 0.8, and t sin y >= 0 or tiny); so the quotient is
// within 2e/0.69 + |u| 2e/0.69 + |u| 10^-qd < 3e (1 + |u|) + |u| 10^-qd.
struct Correction {
    BigNumber u;
    long long error;
};

Correction correctionAt(const BigNumber& t, const BigNumber& y, long long places)
{
    const SineCosine both = sineCosine(y, places);
    const BigNumber numerator = exactDifference(t.times(both.cosine), both.sine);
    const BigNumber denominator = exactSum(both.cosine, t.times(both.sine));
    const long long quotientDigits = places + powerAbove(numerator) + 2;
    BigNumber u = signedQuotient(numerator, denominator, quotientDigits > 1 ? quotientDigits : 1);
    const long long evaluation = powerAboveCount(6 * both.errorUnits) - places + 1;  // 3e (1 + |u|), |u| < 1
    const long long error = sumOfErrors(evaluation, powerAbove(u) - quotientDigits);
    return Correction{std::move(u), error};
}

// atan t for 0 < |t| <= 1, within 10^error, at relative digits: the passes at the
// relative digits d, d/2 + 2, ... above the start's, each to places = d' - lead + 4.
// The last: atan t = y + atan u_true with |u' - u_true| below 10^error(u'), and
// |atan v - v| <= |v|^3/3; y + u' is cut to the places (adding 10^-places).
Enclosure smallArctangent(const BigNumber& t, long long digits)
{
    const long long lead = leadingPower(t);
    if (-2 * lead > digits + 5)  // |atan t - t| <= |t|^3/3 < 10^(lead - digits - 3)
        return Enclosure{t, lead - digits - 3};
    long long startDigits = 0;
    BigNumber y = startOf(t, startDigits);
    std::vector<long long> passes;
    // At least one pass, whose correction bounds the error; each pass from one at
    // half its digits.
    long long d = digits;
    do {
        passes.push_back(d);
        d = d / 2 + 2;
    } while (d > startDigits);
    const long long count = static_cast<long long>(passes.size());
    Correction last{BigNumber(), 0};
    long long places = 0;
    for (long long i = count - 1; i >= 0; --i) {
        reportProgress(count - 1 - i, count);
        places = passes[i] - lead + 4;
        last = correctionAt(t, y, places);
        y = cutToPlaces(exactSum(y, last.u), places);
    }
    const long long correctionSize = sumOfErrors(powerAbove(last.u), last.error);
    const long long error = sumOfErrors(sumOfErrors(last.error, 3 * correctionSize), -places);
    return Enclosure{std::move(y), error};
}

bool isOne(const BigNumber& x)
{
    return compareValues(magnitudeOf(x), g_one) == 0;
}

// pi/2 within 10^-places, with the sign of `sign`.
BigNumber halfPiWithSign(long long places, const BigNumber& sign)
{
    BigNumber halfPi = piToPlaces(places + 1).times(BigNumber(5));
    halfPi.exponent -= 1;
    halfPi.negative = sign.negative;
    return halfPi;
}

}  // namespace

// Beyond 1: v = 1/t within a relative 10^-(digits+3) moves atan v by less than
// |v| 10^-(digits+3) <= 10^-(digits+3); atan v within 10^-(digits+2), and cut within
// 10^-(digits+3) more; pi/2 within 10^-(digits+3); the value, above pi/4, within
// 10^-(digits+1). At +-1, pi/4 itself.
Enclosure arctangentEnclosure(const BigNumber& t, long long digits)
{
    if (isOne(t)) {
        BigNumber quarterPi = piToPlaces(digits + 2).times(BigNumber(25));
        quarterPi.exponent -= 2;
        quarterPi.negative = t.negative;
        return Enclosure{std::move(quarterPi), -digits - 1};
    }
    if (leadingPower(t) < 0)
        return smallArctangent(t, digits);
    const BigNumber v = signedQuotient(g_one, t, digits + 3);
    const Enclosure small = smallArctangent(v, digits + 2 + leadingPower(v) > 1 ? digits + 2 + leadingPower(v) : 1);
    // atan v is cut after digits + 3 places first: for a huge t, v and atan v are tiny,
    // and pi/2 minus all of its digits would span from 1 down to them.
    const long long error = sumOfErrors(sumOfErrors(small.errorPower, -digits - 3), -digits - 2);
    return Enclosure{exactDifference(halfPiWithSign(digits + 3, t), cutToPlaces(small.approximation, digits + 3)),
                     error};
}

namespace {

struct ExactInverse {
    Inverse function;
    const char* operand;
    const char* degrees;  // its value in degrees; null where only radians' 0 is exact
};

constexpr ExactInverse kExactInverses[] = {
    {Inverse::Tangent, "0", "0"},     {Inverse::Tangent, "1", "45"},   {Inverse::Tangent, "-1", "-45"},
    {Inverse::Sine, "0", "0"},        {Inverse::Sine, "0.5", "30"},    {Inverse::Sine, "-0.5", "-30"},
    {Inverse::Sine, "1", "90"},       {Inverse::Sine, "-1", "-90"},    {Inverse::Cosine, "1", "0"},
    {Inverse::Cosine, "0.5", "60"},   {Inverse::Cosine, "0", "90"},    {Inverse::Cosine, "-0.5", "120"},
    {Inverse::Cosine, "-1", "180"},
};

// The exact value at x, written to `value`, or false. In radians only the zeros are
// decimals (the others are pi times a rational, or transcendental).
bool exactInverse(const BigNumber& x, Inverse function, bool degrees, BigNumber& value)
{
    for (const ExactInverse& exact : kExactInverses) {
        if (exact.function != function || compareValues(x, BigNumber(exact.operand)) != 0)
            continue;
        if (!degrees && exact.degrees[0] != '0')
            return false;
        value = BigNumber(exact.degrees);
        return true;
    }
    return false;
}

// The square root of a >= 0 within a relative 10^-digits: the engine's root at that
// precision is within 0.52 x 10^(2-P), P >= digits + 2.
BigNumber rootOf(const BigNumber& a, long long digits)
{
    return a.squareRoot(static_cast<int>(digits));
}

// 2 atan w for w within a relative 10^-wr of its value: atan moves by at most
// |dw| / (1 + w^2) <= 10^-wr min(|w|, 1/|w|)... below 10^(wr bound) x 10^min(powerAbove(w), 0).
Enclosure twiceArctangent(const BigNumber& w, long long wr, long long digits)
{
    const Enclosure half = arctangentEnclosure(w, digits);
    const long long moved = (powerAbove(w) < 0 ? powerAbove(w) : 0) - wr;
    BigNumber twice = half.approximation.times(BigNumber(2));
    return Enclosure{std::move(twice), sumOfErrors(half.errorPower, moved) + 1};
}

// asin x = 2 atan(x / (1 + sqrt(1 - x^2))), the root and the quotient each within a
// relative 10^-(digits+4): w within 2.1 x 10^-(digits+4) < 10^-(digits+3).
Enclosure arcsineEnclosure(const BigNumber& x, long long digits)
{
    const long long lead = leadingPower(x);
    if (-2 * lead > digits + 5)  // |asin x - x| <= 1.1 |x|^3 / 6 < 10^(lead - digits - 3)
        return Enclosure{x, lead - digits - 3};
    const BigNumber root = rootOf(exactDifference(g_one, x.square()), digits + 4);
    const BigNumber w = signedQuotient(x, exactSum(g_one, root), digits + 4);
    return twiceArctangent(w, digits + 3, digits);
}

// acos x = 2 atan(sqrt((1 - x) / (1 + x))) for x > -1, the quotient and the root
// within a relative 10^-(digits+5) each: v within 10^-(digits+4). At -1, pi.
Enclosure arccosineEnclosure(const BigNumber& x, long long digits)
{
    if (compareValues(x, BigNumber(-1)) == 0)
        return Enclosure{piToPlaces(digits + 1), -digits - 1};
    // Tiny x: acos x = pi/2 - asin x, |asin x| <= 1.1 |x| < 10^-(digits+2).
    if (leadingPower(x) < -digits - 3)
        return Enclosure{halfPiWithSign(digits + 3, g_one), -digits - 1};
    const BigNumber ratio = signedQuotient(exactDifference(g_one, x), exactSum(g_one, x), digits + 5);
    return twiceArctangent(rootOf(ratio, digits + 5), digits + 4, digits);
}

}  // namespace

BigNumber inverseOf(Inverse function, const BigNumber& operand, int precision, bool degrees)
{
    return functionValue(
        operand, precision,
        [&](const BigNumber& x, BigNumber& value) { return exactInverse(x, function, degrees, value); },
        [&](const BigNumber& x, long long digits) {
            const Enclosure radians = function == Inverse::Tangent ? arctangentEnclosure(x, digits)
                                      : function == Inverse::Sine  ? arcsineEnclosure(x, digits)
                                                                   : arccosineEnclosure(x, digits);
            return degrees ? inDegrees(radians, digits) : radians;
        });
}
