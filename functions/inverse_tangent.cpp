#include "functions/inverse_tangent.h"

#include <utility>

#include "functions/angle_burst.h"
#include "functions/fixed_places.h"
#include "number/exact_sum.h"
#include "number/integer_steps.h"

namespace {

// atan t for 0 < |t| < 1 at relative digits: the angle of 1 + i |t| to places = digits - lead + 4
// (atan t >= 0.78 |t| >= 0.78 x 10^lead).
Enclosure smallArctangent(const BigNumber& t, long long digits)
{
    const long long lead = leadingPower(t);
    if (-2 * lead > digits + 5)  // |atan t - t| <= |t|^3/3 < 10^(lead - digits - 3)
        return Enclosure{t, lead - digits - 3};
    Enclosure angle = angleBurst(Geometry::Circular, BigNumber(1), magnitudeOf(t), digits - lead + 4);
    angle.approximation.negative = t.negative;
    return angle;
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
