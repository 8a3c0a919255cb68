#include "functions/trigonometry.h"

#include <utility>

#include "functions/angle_reduction.h"
#include "functions/fixed_places.h"
#include "functions/sine_series.h"
#include "number/correctly_rounded.h"
#include "number/integer_steps.h"

namespace {

// The exact values at the multiples of 30 and 45 degrees within a turn: the angle,
// then its sine, cosine and tangent as text (null: not a decimal, or no value).
struct ExactAngle {
    int degrees;
    const char* sine;
    const char* cosine;
    const char* tangent;
};

constexpr ExactAngle kExactAngles[] = {
    {0, "0", "1", "0"},      {30, "0.5", nullptr, nullptr},   {45, nullptr, nullptr, "1"},
    {60, nullptr, "0.5", nullptr}, {90, "1", "0", nullptr},   {120, nullptr, "-0.5", nullptr},
    {135, nullptr, nullptr, "-1"}, {150, "0.5", nullptr, nullptr}, {180, "0", "-1", "0"},
    {210, "-0.5", nullptr, nullptr}, {225, nullptr, nullptr, "1"}, {240, nullptr, "-0.5", nullptr},
    {270, "-1", "0", nullptr}, {300, nullptr, "0.5", nullptr}, {315, nullptr, nullptr, "-1"},
    {330, "-0.5", nullptr, nullptr},
};

const char* exactText(const ExactAngle& angle, Ratio ratio)
{
    return ratio == Ratio::Sine ? angle.sine : ratio == Ratio::Cosine ? angle.cosine : angle.tangent;
}

// The exact value of the ratio at x, written to `value`, or false.
bool exactValue(const BigNumber& x, Ratio ratio, bool degrees, BigNumber& value)
{
    if (isZeroValue(x)) {
        value = ratio == Ratio::Cosine ? BigNumber(1) : BigNumber();
        return true;
    }
    if (!degrees || compareValues(magnitudeOf(x), g_one) < 0)
        return false;  // sin, cos and tan of a nonzero algebraic number are transcendental
    const BigNumber turn = degreesInTurn(x);
    for (const ExactAngle& angle : kExactAngles) {
        const char* text = exactText(angle, ratio);
        if (text && compareValues(turn, BigNumber(angle.degrees)) == 0) {
            value = BigNumber(text);
            return true;
        }
    }
    return false;
}

BigNumber negated(BigNumber x)
{
    if (!isZeroValue(x))
        x.negative = x.negative ? 0 : 1;
    return x;
}

// sin r and cos r with the error of both as a power of ten. A tiny r (r^2 below
// 10^-(digits+5)) takes sin r = r and cos r = 1: |sin r - r| <= |r|^3/6 and
// |cos r - 1| <= r^2/2, below 10^(leadingPower(r) - digits - 3) and 10^-(digits+4).
struct Pair {
    BigNumber sine;
    BigNumber cosine;
    long long sineError;
    long long cosineError;
};

Pair sineAndCosine(const ReducedAngle& reduced, long long digits)
{
    const BigNumber& r = reduced.angle;
    const long long lead = leadingPower(r);
    if (isZeroValue(r) || -2 * lead > digits + 5) {
        const long long reductionError = -reduced.places;
        return Pair{r, BigNumber(1), sumOfErrors(lead - digits - 3, reductionError),
                    sumOfErrors(-digits - 4, reductionError)};
    }
    // The reduction's error moves sin and cos by no more than itself.
    const SineCosine both = sineCosine(r, reduced.places);
    const long long error = powerAboveCount(both.errorUnits + 1) - reduced.places;
    return Pair{both.sine, both.cosine, error, error};
}

// x = r + q pi/2: sin x is sin r, cos r, -sin r, -cos r by q, cos x is sin(x + pi/2).
Enclosure sineOfQuadrant(Pair pair, int quadrant)
{
    switch (quadrant) {
    case 0:
        return Enclosure{std::move(pair.sine), pair.sineError};
    case 1:
        return Enclosure{std::move(pair.cosine), pair.cosineError};
    case 2:
        return Enclosure{negated(std::move(pair.sine)), pair.sineError};
    default:
        return Enclosure{negated(std::move(pair.cosine)), pair.cosineError};
    }
}

// n / d from n and d within 10^en and 10^ed, both nonzero and wider than their errors
// by a factor of 100 at least: |n'/d' - n/d| <= |n/d| (10^en/|n| + 10^ed/|d|) 1.02, the
// quotient adding a relative 10^-digits.
Enclosure quotientOf(const BigNumber& n, long long en, const BigNumber& d, long long ed, long long digits)
{
    BigNumber q = signedQuotient(n, d, digits);
    const long long relative =
        sumOfErrors(sumOfErrors(en - leadingPower(n), ed - leadingPower(d)), -digits);
    const long long error = powerAbove(q) + relative + 1;
    return Enclosure{std::move(q), error};
}

// tan x is tan r for an even quadrant and -cos r / sin r for an odd one.
Enclosure tangentOfQuadrant(Pair pair, int quadrant, long long digits)
{
    if (quadrant % 2 == 0)
        return quotientOf(pair.sine, pair.sineError, pair.cosine, pair.cosineError, digits);
    return quotientOf(negated(std::move(pair.cosine)), pair.cosineError, pair.sine, pair.sineError, digits);
}

}  // namespace

BigNumber ratioOf(Ratio ratio, const BigNumber& operand, int precision, bool degrees)
{
    return functionValue(
        operand, precision, [&](const BigNumber& x, BigNumber& value) { return exactValue(x, ratio, degrees, value); },
        [&](const BigNumber& x, long long digits) {
            const ReducedAngle reduced = reduceAngle(x, degrees, digits);
            const int quadrant = ratio == Ratio::Cosine ? (reduced.quadrant + 1) % 4 : reduced.quadrant;
            Pair pair = sineAndCosine(reduced, digits);
            return ratio == Ratio::Tangent ? tangentOfQuadrant(std::move(pair), quadrant, digits)
                                           : sineOfQuadrant(std::move(pair), quadrant);
        });
}

bool isOddRightAngle(const BigNumber& x)
{
    if (compareValues(magnitudeOf(x), g_one) < 0)
        return false;
    const BigNumber turn = degreesInTurn(x);
    return compareValues(turn, BigNumber(90)) == 0 || compareValues(turn, BigNumber(270)) == 0;
}
