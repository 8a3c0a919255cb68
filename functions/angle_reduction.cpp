#include "functions/angle_reduction.h"

#include <utility>

#include "functions/fixed_places.h"
#include "number/exact_sum.h"
#include "number/integer_steps.h"
#include "number/newton_relative_digits.h"

namespace {

constexpr int kTurnDegrees = 360;
constexpr int kRightAngleDegrees = 90;
// 10^p modulo 360 for p >= 3: 1000 = 2 x 360 + 280, and 10 x 280 = 7 x 360 + 280.
constexpr int kHighPowerInTurn = 280;
// Below this, |x| < pi/4 + 0.0004, and x is its own reduced angle.
const char kSmallAngle[] = "0.7858";

int quadrantOf(int k)
{
    return ((k % 4) + 4) % 4;
}

// The quadrant of the integer k: its last two digits decide it, with its sign.
int quadrantOf(const BigNumber& k)
{
    const int lastTwo = static_cast<int>(digitAtPower(k, 1)) * 10 + static_cast<int>(digitAtPower(k, 0));
    return quadrantOf(k.negative ? -lastTwo : lastTwo);
}

bool isBelow(const BigNumber& magnitude, const char* bound)
{
    return compareValues(magnitude, BigNumber(bound)) < 0;
}

// One attempt at `places` (with |x| >= pi/4): k, the integer nearest x / (pi/2) within
// a hundredth (so |r| < 0.8), and r = x - k h with h = pi/2 cut to P places, P as
// many more as k has digits: |r - its value| < 10^-(places+1) (x cut) + |k| 0.5 x 10^-P
// + 10^-(places+1) (r cut) < 0.3 x 10^-places.
ReducedAngle reduceRadiansAt(const BigNumber& x, long long places)
{
    const long long kDigits = powerAbove(x) + 1;  // |k| <= |x| / (pi/2) + 1 < 10^kDigits
    BigNumber halfPi = piToPlaces(places + kDigits + 2).times(BigNumber(5));
    halfPi.exponent -= 1;
    const BigNumber quotient = signedQuotient(magnitudeOf(x), halfPi, kDigits + 3);
    BigNumber half("0.5");
    BigNumber k = cutToPlaces(exactSum(quotient, half), 0);
    k.negative = isZeroValue(k) ? 0 : x.negative;
    BigNumber r = exactDifference(cutToPlaces(x, places + 1), k.times(halfPi));
    return ReducedAngle{cutToPlaces(r, places + 1), quadrantOf(k), places};
}

ReducedAngle reduceRadians(const BigNumber& x, long long digits)
{
    if (isBelow(magnitudeOf(x), kSmallAngle)) {
        const long long places = digits - leadingPower(x) + 1;
        return ReducedAngle{cutToPlaces(x, places), 0, places};
    }
    // Where x lies close to a multiple of pi/2, r is small and its leading digits
    // cancel: the places grow by what the attempt saw cancel, until r has its digits.
    long long places = digits + 2;
    for (;;) {
        ReducedAngle reduced = reduceRadiansAt(x, places);
        const bool known = !isZeroValue(reduced.angle) && leadingPower(reduced.angle) > 1 - places;
        if (known && places >= digits - (leadingPower(reduced.angle) - 1) + 1)
            return reduced;
        places = known ? digits - (leadingPower(reduced.angle) - 1) + 2 : 2 * places;
    }
}

// rd = x mod 90 taken into [-45, 45), exact; r = rd pi / 180 with pi within a relative
// 0.04 x 10^-(digits+3) and the quotient within 10^-(digits+3): r within a relative
// 1.04 x 10^-(digits+3), below 0.11 x 10^(leadingPower(r) - digits - 1) in all.
// An angle below 45 degrees is its own rd (and a tiny one is never added to 360).
ReducedAngle reduceDegrees(const BigNumber& x, long long digits)
{
    const bool small = isBelow(magnitudeOf(x), "45");
    const BigNumber turn = small ? BigNumber() : degreesInTurn(x);
    const int k = small ? 0 : exactSum(turn, BigNumber(kRightAngleDegrees / 2)).dividedByInt(kRightAngleDegrees).toInt();
    const BigNumber rd = small ? x : exactDifference(turn, BigNumber(k * kRightAngleDegrees));
    if (isZeroValue(rd))
        return ReducedAngle{BigNumber(), quadrantOf(k), digits};
    const BigNumber r = signedQuotient(rd.times(piToPlaces(digits + 4)), BigNumber(2 * kRightAngleDegrees), digits + 3);
    return ReducedAngle{r, quadrantOf(k), digits - leadingPower(r) + 1};
}

}  // namespace

BigNumber degreesInTurn(const BigNumber& x)
{
    const BigNumber magnitude = magnitudeOf(x);
    const BigNumber whole = cutToPlaces(magnitude, 0);
    long long inTurn = 0;
    for (int i = 0; i < whole.length; ++i) {
        const long long power = static_cast<long long>(whole.exponent) - i;
        const long long weight = power >= 3 ? kHighPowerInTurn : power == 2 ? 100 : power == 1 ? 10 : 1;
        inTurn = (inTurn + static_cast<long long>(whole.digits[i]) * weight) % kTurnDegrees;
    }
    // The implied zeros after the digits of a whole number add nothing.
    BigNumber angle = exactSum(BigNumber(static_cast<int>(inTurn)), exactDifference(magnitude, whole));
    if (x.negative && !isZeroValue(angle))
        angle = exactDifference(BigNumber(kTurnDegrees), angle);
    return angle;
}

ReducedAngle reduceAngle(const BigNumber& x, bool degrees, long long digits)
{
    return degrees ? reduceDegrees(x, digits) : reduceRadians(x, digits);
}
