#include "functions/arctangent_series.h"

#include <utility>

#include "fft/cancellation.h"
#include "functions/fixed_places.h"
#include "functions/power_cache.h"
#include "number/exact_sum.h"
#include "number/integer_steps.h"
#include "number/work_context.h"

namespace {

// Places of the first stage's ratio; each next stage reads twice as many.
constexpr long long kFirstStagePlaces = 2;  // places

// The halvings go on while the ratio y/x, read to 3 digits (within a relative 10^-3),
// is 0.099 or more; so the stages start from a ratio below 0.1 (and a series that
// gains at least two digits a term), after at most 3 halvings: an argument below
// pi/4 halves to below pi/32, whose tangent is 0.0985.
constexpr long long kRatioDigits = 3;  // significant digits
const char* const kHalvingBound = "0.099";

// The point x + i y; the argument still to find is its own. x stays at least
// 0.99 and |z| below 16 (below 1.42 at the start, at most doubled by each of the 3
// halvings, and turned by factors whose moduli multiply to below 1.006).
struct Point {
    BigNumber x;
    BigNumber y;
};

// A point moved by |d| with |d| <= |z| / 2 turns by at most asin(|d| / |z|) <= 1.05 |d| / |z|.

// |z| + z, whose argument is half of z's (the two add like the sides of a rhombus).
// The engine's root of an operand of L digits at precision g works to P = g + L + |e| + 1
// digits and is within a relative 10^(3 - P) (number/roots.cpp); x^2 + y^2 cut to
// D = places + 4 digits (a relative 10^(1 - D)) and taken at g >= D + 1 - L gives |z|
// within a relative 1.6 x 10^(1 - D), below 0.026 x 10^-places as |z| < 16. With the cut of the
// sum, the point is off by below 1.03 x 10^-places, and |z'| >= 2: its argument is off
// by below 0.55 x 10^-places.
Point halved(const Point& z, long long places)
{
    const long long digits = places + 4;
    const BigNumber normSquared = cutToDigits(exactSum(z.x.square(), z.y.square()), static_cast<int>(digits));
    const long long precision = digits + 1 - normSquared.length;
    const BigNumber norm = normSquared.squareRoot(precision > 1 ? static_cast<int>(precision) : 1);
    return Point{cutToPlaces(exactSum(z.x, norm), places), z.y};
}

// z (1 - i p) = (x + p y) + i (y - p x): the argument less atan p, exactly before each
// part is cut to the places. p has y's sign, so x + p y >= x. The cuts move the point
// by below 1.42 x 10^-places, and |z| >= 0.99: the argument by below 1.51 x 10^-places.
Point rotated(const Point& z, const BigNumber& p, long long places)
{
    return Point{cutToPlaces(exactSum(z.x, p.times(z.y)), places),
                 cutToPlaces(exactDifference(z.y, p.times(z.x)), places)};
}

// Over the terms k in [first, end) of S = sum_k s^k / (2k + 1), s = -p^2:
//     Q = (2 first + 1) (2 first + 3) ... (2 end - 1),
//     T = Q x sum_{first <= k < end} s^(k - first) / (2k + 1),
// both exact. Two neighbouring ranges join as Q = Q1 Q2 and
// T = T1 Q2 + s^(length of the first) Q1 T2; the powers of s depend only on the
// lengths, which a halving tree repeats.
struct ArctangentSums {
    BigNumber q;
    BigNumber t;
};

ArctangentSums rangeSums(long long first, long long end, PowerCache& powers)
{
    if (end - first == 1) {
        throwIfCancelled();
        return ArctangentSums{BigNumber(static_cast<int>(2 * first + 1)), BigNumber(1)};
    }
    const long long middle = first + (end - first) / 2;
    const ArctangentSums left = rangeSums(first, middle, powers);
    const ArctangentSums right = rangeSums(middle, end, powers);
    const BigNumber leftTerms = left.t.times(right.q);
    const BigNumber rightTerms = powers.of(static_cast<int>(middle - first)).times(left.q.times(right.t));
    return ArctangentSums{left.q.times(right.q), exactSum(leftTerms, rightTerms)};
}

// atan p = p S for |p| < 10^bound, bound <= -1, within 0.2 x 10^-places. The series
// alternates with falling terms, so the terms from n on add up to less than the first
// of them, |p|^(2n+1) / (2n + 1) < 10^(bound (2n + 1)): n with bound (2n + 1) <=
// -(places + 1) leaves 0.1 x 10^-places. The sum of the first n, T/Q in (0.99, 1], times
// p is below 10^bound, so the quotient to places + bound + 1 digits adds 0.1 x 10^-places.
BigNumber pieceArctangent(const BigNumber& p, long long places)
{
    const long long bound = powerAbove(p);
    const long long reach = (places + 1 + (-bound) - 1) / (-bound);  // ceil((places + 1) / -bound)
    const long long terms = reach / 2 + 1;                           // 2 terms + 1 >= reach
    BigNumber square = p.square();
    square.negative = 1;
    PowerCache powers(square);
    const ArctangentSums sums = rangeSums(0, terms, powers);
    const long long digits = places + bound + 1;
    return signedQuotient(p.times(sums.t), sums.q, digits > 1 ? digits : 1);
}

// Stages of the bit-burst: the ratio is read to kFirstStagePlaces, twice as many, ...
// until three times the places reach places + 1.
long long stageCount(long long places)
{
    long long count = 1;
    for (long long end = kFirstStagePlaces; 3 * end < places + 1; end *= 2)
        ++count;
    return count;
}

}  // namespace

// With h halvings, atan |t| = 2^h (sum of the stages' atan p + arg z_last) up to the
// errors each step leaves in the argument, in units of 10^-places: 0.55 a halving,
// 1.51 + 0.2 a stage (the turn's cuts and the series), and 0.02 for the last ratio r',
// a quotient within a relative 10^-(places + power of y + 2) of y/x = r (|r| below
// 1.02 x 10^(power of y)). With J stages that is below 2 (h + J + 1) units, times
// 2^h. And |atan r - r| <= |r|^3 / 3 < 10^(3 powerAbove(r')) (|r| < 1.01 |r'|), times
// 2^h < 10.
Enclosure arctangentBurst(const BigNumber& t, long long places)
{
    Point z{BigNumber(1), magnitudeOf(t)};
    long long halvings = 0;
    const BigNumber halvingBound(kHalvingBound);
    while (compareValues(signedQuotient(z.y, z.x, kRatioDigits), halvingBound) >= 0) {
        z = halved(z, places);
        ++halvings;
    }
    const long long count = stageCount(places);
    BigNumber angle;
    long long stages = 0;
    long long end = kFirstStagePlaces;
    for (long long stage = 0; stage < count; ++stage, end *= 2) {
        reportProgress(stage, count);
        const long long ratioDigits = end + powerAbove(z.y) + 2;
        if (isZeroValue(z.y) || ratioDigits < 1)
            continue;
        const BigNumber p = cutToPlaces(signedQuotient(z.y, z.x, ratioDigits), end);
        if (isZeroValue(p))
            continue;
        angle = exactSum(angle, pieceArctangent(p, places));
        z = rotated(z, p, places);
        ++stages;
    }
    const long long lastDigits = places + powerAbove(z.y) + 2;
    const BigNumber last = signedQuotient(z.y, z.x, lastDigits > 1 ? lastDigits : 1);
    angle = exactSum(angle, last);
    angle.multiplyByInt(1 << halvings);
    angle.negative = t.negative;
    const long long units = 2 * (halvings + stages + 1) << halvings;
    const long long steps = powerAboveCount(units) - places;
    return Enclosure{std::move(angle), isZeroValue(last) ? steps : sumOfErrors(steps, 3 * powerAbove(last) + 1)};
}
