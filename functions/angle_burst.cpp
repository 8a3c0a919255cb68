#include "functions/angle_burst.h"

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
// is 0.0099 or more; so the stages start from a ratio below 0.01, whose series gains
// four digits a term. A halving (a root at full length) costs less than the series of
// a ratio below 0.1 it saves (CPU time of atan at 10^5 digits, halving down to 0.1:
// 1.12 s, to 0.01: 0.95 s, to 0.001: 0.98 s). At most 7 halvings for atan (pi/4 halves
// to below pi/512, whose tangent is 0.0062), 6 for ln.
constexpr long long kRatioDigits = 3;  // significant digits
const char* const kHalvingBound = "0.0099";

// An angle of p whose denominator Q has at most places / 8 digits joins the others of
// such Q as one fraction, and one quotient at the end serves them all: each quotient
// at full length costs about as much as the whole series of a late stage.
constexpr long long kShortDenominator = 8;  // places per digit of Q

// Places worked to beyond those asked: 2 (h + J + 1) 2^h below (error units) is below
// 10^4 for the at most 7 halvings and 25 stages of 10^8 places.
constexpr long long kGuardPlaces = 4;  // places

// The point x + i y; the angle still to find is its own. Its margin m, |z| circular
// and x - |y| hyperbolic, stays at least 0.59: circular, |z| >= 1 at the start, each
// halving at least doubles it and each turn multiplies it by sqrt(1 + p^2) >= 1 before
// the cuts (below 1.42 x 10^-places a stage); hyperbolic, x - |y| >= 0.6 at the start,
// the halvings add the root to it, and a turn by a p of r's sign with |p| <= 1.001 |r|,
// |r| < 0.01, changes it by x (|p| (1 - |r|)) when |p| <= |r|, else by no less than
// -x 2 x 10^-5 |r|, whose sum over the stages (|r| falling at least tenfold each) is
// below 10^-4 of x - |y|. Moving the point by at most e in each part moves its angle
// by at most 1.05 x 1.42 e / |z| circular and (|x| + |y|) e / (x^2 - y^2) = e / (x - |y|)
// hyperbolic: below 1.7 e either way.
struct Point {
    BigNumber x;
    BigNumber y;
};

// x^2 + y^2 or x^2 - y^2.
BigNumber normSquared(Geometry geometry, const Point& z)
{
    return geometry == Geometry::Circular ? exactSum(z.x.square(), z.y.square())
                                          : exactDifference(z.x.square(), z.y.square());
}

// |z| + z, whose angle is half of z's: z = |z| (cos a, sin a) gives |z| (1 + cos a, sin a),
// of ratio tan(a/2), and likewise cosh and sinh give tanh(a/2). The engine's root of an
// operand of L digits and exponent e at precision g works to P = g + L + |e| + 1 digits
// and is within a relative 10^(3 - P) (number/roots.cpp); the norm squared, below
// 10^k, cut to D = places + 3 + k digits (a relative 10^(1 - D)), at g >= D + 1 - L,
// gives |z| within a relative 1.6 x 10^(1 - D), below 0.016 x 10^-places. With the cut
// of the sum, x moves by below 1.02 x 10^-places: the angle by below 1.74 x 10^-places.
Point halved(Geometry geometry, const Point& z, long long places)
{
    const BigNumber square = normSquared(geometry, z);
    const long long above = powerAbove(square);
    const long long digits = places + 3 + (above > 0 ? above : 0);
    const BigNumber cut = cutToDigits(square, static_cast<int>(digits));
    const long long precision = digits + 1 - cut.length;
    const BigNumber norm = cut.squareRoot(precision > 1 ? static_cast<int>(precision) : 1);
    return Point{cutToPlaces(exactSum(z.x, norm), places), z.y};
}

// z (1 - i p) = (x -+ p y) + i (y - p x): the angle less that of p, exactly, before
// each part is cut to the places (moving the angle by below 1.7 x 10^-places).
Point turned(Geometry geometry, const Point& z, const BigNumber& p, long long places)
{
    const BigNumber py = p.times(z.y);
    BigNumber x = geometry == Geometry::Circular ? exactSum(z.x, py) : exactDifference(z.x, py);
    return Point{cutToPlaces(x, places), cutToPlaces(exactDifference(z.y, p.times(z.x)), places)};
}

// Over the terms k in [first, end) of S = sum_k s^k / (2k + 1), s = -p^2 circular
// (atan p = p S) and p^2 hyperbolic (atanh p = p S):
//     Q = (2 first + 1) (2 first + 3) ... (2 end - 1),
//     T = Q x sum_{first <= k < end} s^(k - first) / (2k + 1).
// Two neighbouring ranges join as Q = Q1 Q2 and T = T1 Q2 + s^(length of the first) Q1 T2;
// the powers of s depend only on the lengths, which a halving tree repeats. Only T/Q
// counts, so Q and T longer than `kept` digits are cut to it (within a relative
// 10^(1 - kept) each). With T1, Q1, T2, Q2 within a relative e each, both products of T
// are within 2e + e^2, and their sum too but for the cancellation of the second
// against the first, which |s| < 10^-4 and T2/Q2 < 1.0002 T1/Q1 keep below 10^-4 of
// it: a node is within 2.001 e + e^2 + 10^(1 - kept), and the root of a tree of depth
// d within 1.1 x 2.001^d x 10^(1 - kept).
struct SeriesSums {
    BigNumber q;
    BigNumber t;
};

// x cut to `kept` significant digits where it is longer.
BigNumber keptDigits(BigNumber&& x, long long kept)
{
    return x.length > kept ? cutToDigits(std::move(x), static_cast<int>(kept)) : std::move(x);
}

SeriesSums rangeSums(long long first, long long end, PowerCache& powers, long long kept)
{
    if (end - first == 1) {
        throwIfCancelled();
        return SeriesSums{BigNumber(static_cast<int>(2 * first + 1)), BigNumber(1)};
    }
    const long long middle = first + (end - first) / 2;
    const SeriesSums left = rangeSums(first, middle, powers, kept);
    const SeriesSums right = rangeSums(middle, end, powers, kept);
    const BigNumber leftTerms = left.t.times(right.q);
    const BigNumber rightTerms = powers.of(static_cast<int>(middle - first)).times(left.q.times(right.t));
    return SeriesSums{keptDigits(left.q.times(right.q), kept), keptDigits(exactSum(leftTerms, rightTerms), kept)};
}

// The angle p S of a p with |p| < 10^bound, bound <= -2 (|p| < 0.01), as the fraction
// (p T)/Q, within 0.101 x 10^-places. The terms from n on add up to less than
// |p|^(2n+1) / ((2n + 1)(1 - p^2)) < 10^(bound (2n + 1)) (n >= 1), so n with
// bound (2n + 1) <= -(places + 1) leaves 0.1 x 10^-places. The sum of the first n, T/Q,
// lies in (0.99, 1.01), so p T/Q is below 1.01 x 10^bound <= 0.0101: the cuts of the
// tree (depth d <= 3 d/10 + d/30, kept = places + 3 + ceil(d/3) digits: within
// 1.1 x 10^-(places + 2) (2.001 / 10^(1/3))^d, below 0.011 x 10^-places, for T and for
// Q) add 0.001 x 10^-places.
SeriesSums pieceAngle(Geometry geometry, const BigNumber& p, long long places)
{
    const long long bound = powerAbove(p);
    const long long reach = (places + 1 + (-bound) - 1) / (-bound);  // ceil((places + 1) / -bound)
    const long long terms = reach / 2 + 1;                           // 2 terms + 1 >= reach
    long long depth = 0;
    for (long long span = 1; span < terms; span *= 2)
        ++depth;
    BigNumber square = p.square();
    square.negative = geometry == Geometry::Circular ? 1 : 0;
    PowerCache powers(square);
    SeriesSums sums = rangeSums(0, terms, powers, places + 3 + (depth + 2) / 3);
    return SeriesSums{std::move(sums.q), p.times(sums.t)};
}

// a.t/a.q + b.t/b.q as one fraction, exact.
SeriesSums fractionSum(const SeriesSums& a, const SeriesSums& b)
{
    return SeriesSums{a.q.times(b.q), exactSum(a.t.times(b.q), b.t.times(a.q))};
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

// With h halvings, the angle is 2^h (the sum of the stages' angles of p + the angle of
// z_last) up to the errors each step leaves, in units of 10^-places: below 1.74 a
// halving, 1.7 + 0.101 a stage (the turn's cuts and the series), 0.101 for each angle
// of p divided on its own (a quotient within a relative 10^-(places + bound + 1) of a
// value below 1.01 x 10^bound), and 0.102 for the one quotient of the rest, whose value
// is below 0.0102 (the angles of p, falling at least tenfold, and r = y/x),
// to places - 1 digits. With J stages that is below 2 (h + J + 1) units, times 2^h.
// And the angle of r is r within |r|^3 / (3 (1 - r^2)) < 1.7 x 10^(3 powerAbove(y))
// (|r| < |y| / 0.59), times 2^h.
Enclosure angleBurst(Geometry geometry, const BigNumber& x, const BigNumber& y, long long placesAsked)
{
    const long long places = placesAsked + kGuardPlaces;
    Point z{x, y};
    long long halvings = 0;
    const BigNumber halvingBound(kHalvingBound);
    while (compareValues(magnitudeOf(signedQuotient(z.y, z.x, kRatioDigits)), halvingBound) >= 0) {
        z = halved(geometry, z, places);
        ++halvings;
    }
    const long long count = stageCount(places);
    BigNumber angle;
    SeriesSums rest{BigNumber(1), BigNumber()};  // the angles of p with short denominators
    long long stages = 0;
    long long end = kFirstStagePlaces;
    for (long long stage = 0; stage < count; ++stage, end *= 2) {
        reportProgress(stage, count);
        // The ratio within a relative 10^-3 at least, so |p| <= 1.001 |r| < 0.01.
        const long long ratioDigits = end + powerAbove(z.y) + 2;
        if (isZeroValue(z.y) || ratioDigits < kRatioDigits)
            continue;
        const BigNumber p = cutToPlaces(signedQuotient(z.y, z.x, ratioDigits), end);
        if (isZeroValue(p))
            continue;
        SeriesSums piece = pieceAngle(geometry, p, places);
        if (piece.q.length * kShortDenominator <= places) {
            rest = fractionSum(rest, piece);
        } else {
            const long long digits = places + powerAbove(p) + 1;
            angle = exactSum(angle, signedQuotient(piece.t, piece.q, digits > 1 ? digits : 1));
        }
        z = turned(geometry, z, p, places);
        ++stages;
    }
    rest = fractionSum(rest, SeriesSums{z.x, z.y});
    angle = exactSum(angle, signedQuotient(rest.t, rest.q, places - 1));
    const long long scale = 1LL << halvings;
    BigNumber whole = angle.times(BigNumber(static_cast<int>(scale)));
    const long long steps = powerAboveCount(2 * (halvings + stages + 1) * scale) - places;
    const long long scalePower = powerAboveCount(scale);
    return Enclosure{std::move(whole),
                     isZeroValue(z.y) ? steps : sumOfErrors(steps, 3 * powerAbove(z.y) + 1 + scalePower)};
}
