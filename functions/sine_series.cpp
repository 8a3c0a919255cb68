#include "functions/sine_series.h"

#include <cmath>
#include <utility>
#include <vector>

#include "fft/cancellation.h"
#include "functions/enclosure_steps.h"
#include "functions/fixed_places.h"
#include "functions/power_cache.h"
#include "number/exact_sum.h"
#include "number/work_context.h"

namespace {

// Places after the point of the first piece; each next piece is as long as all before it.
// Its series needs as many terms as the factorials take to pass the precision, each
// term a product by the piece: a short first piece keeps that product small (CPU time
// of sin at 10^5 digits: 2 places 1.46 s, 4 1.34 s, 8 1.24 s, 16 1.29 s).
constexpr long long kFirstPiecePlaces = 8;  // places

// A complex number as two exact decimals.
struct Complex {
    BigNumber re;
    BigNumber im;
};

// i^turns x z: a quarter turn for each power of i, exact.
Complex turned(Complex z, long long turns)
{
    switch (((turns % 4) + 4) % 4) {
    case 1:
        z.im.negative = z.im.negative ? 0 : 1;
        return Complex{std::move(z.im), std::move(z.re)};
    case 2:
        z.re.negative = z.re.negative ? 0 : 1;
        z.im.negative = z.im.negative ? 0 : 1;
        return z;
    case 3:
        z.re.negative = z.re.negative ? 0 : 1;
        return Complex{std::move(z.im), std::move(z.re)};
    default:
        return z;
    }
}

// A zero form keeps no sign.
void normalizeZero(BigNumber& x)
{
    if (isZeroValue(x))
        x = BigNumber();
}

// Over the terms n in [first, end), first >= 1, of exp(i rho) = sum (i rho)^n / n!:
//     Q = first (first + 1) ... (end - 1),
//     T = Q x sum_{first <= n < end} (i rho)^(n - first + 1) / (first ... n).
// Two neighbouring ranges join as Q = Q1 Q2 and T = T1 Q2 + i^L rho^L T2, L the length
// of the first; the powers of rho depend only on the lengths. Q is exact; T is cut after
// the place `below` places under Q's first digit (where the exact T's digits run on to
// the last of rho^(end - first)), each part: a cut moves T/Q by below 1.42 x 10^-below.
// A join passes on the error of T1/Q1 as it is and that of T2/Q2 times
// |rho^L / (first ... middle - 1)| <= 1 (|rho| < 1): over a tree of n terms (below 2n
// nodes) T/Q is within 2n x 1.42 x 10^-below.
struct ExpSums {
    BigNumber q;
    Complex t;
};

ExpSums expSums(long long first, long long end, PowerCache& powers, long long below)
{
    if (end - first == 1) {
        throwIfCancelled();
        return ExpSums{BigNumber(static_cast<int>(first)), Complex{BigNumber(), powers.of(1)}};
    }
    const long long middle = first + (end - first) / 2;
    const ExpSums left = expSums(first, middle, powers, below);
    const ExpSums right = expSums(middle, end, powers, below);
    const BigNumber& power = powers.of(static_cast<int>(middle - first));
    Complex shifted = turned(Complex{right.t.re.times(power), right.t.im.times(power)}, middle - first);
    BigNumber q = left.q.times(right.q);
    const long long cut = leadingPower(q) - below;
    Complex t{cutAtPower(exactSum(left.t.re.times(right.q), shifted.re), cut),
              cutAtPower(exactSum(left.t.im.times(right.q), shifted.im), cut)};
    normalizeZero(t.re);
    normalizeZero(t.im);
    return ExpSums{std::move(q), std::move(t)};
}

// Terms N of the series of a piece below 10^bound that leave a tail below
// 2 x 10^-(places + 2): the tail from N on is below |rho|^N / N! (1 + 1/2 + 1/4 + ...).
long long termCount(long long bound, long long places)
{
    double logTerm = 0;  // log10 of 10^(bound n) / n!
    long long n = 1;
    for (; logTerm > -static_cast<double>(places + 2) || n < 2; ++n)
        logTerm += static_cast<double>(bound) - std::log10(static_cast<double>(n));
    return n;
}

// The point (cos rho, sin rho) of one piece as the fraction (Q + T_re + i T_im) / Q,
// within 0.0215 x 10^-places of its value: the tail below 0.02 x 10^-places, the cuts
// of T (below = places + 4 + the digits of 2n) 0.0015 x 10^-places more.
struct PieceFraction {
    Complex numerator;
    BigNumber denominator;
};

PieceFraction pieceRotation(const BigNumber& rho, long long places)
{
    const long long bound = powerAbove(rho);
    const long long terms = termCount(bound, places);
    PowerCache powers(rho);
    ExpSums sums = expSums(1, terms, powers, places + 4 + powerAboveCount(2 * terms));
    BigNumber real = exactSum(sums.q, sums.t.re);
    return PieceFraction{Complex{std::move(real), std::move(sums.t.im)}, std::move(sums.q)};
}

}  // namespace

// The pieces' rotations join as one fraction (A + i B) / D: A + i B times each piece's
// numerator, exactly, and D times its denominator; then D is cut to places + 2 digits
// (moving the value v = (A + i B) / D, |v| <= 1.01, by below 0.102 x 10^-places), and A
// and B after the place of D's last digit kept (each below 10^-(places + 1) |D|, so v
// moves by below 0.142 x 10^-places). A point within e of its value, turned by a piece
// within 0.0215 x 10^-places, is within e (1 + 0.0215 x 10^-places) + 0.0215 x
// 10^-places: each piece adds below 0.27 x 10^-places. With the cut of r (below
// 10^-places, moving sin and cos by as much) and the two quotients of the end (of values
// below 1.01, to places + 2 digits: 0.0101 x 10^-places each), J pieces leave both within
// (0.27 J + 1.03) x 10^-places < (J + 2) x 10^-places. One quotient a piece would cost
// more than the product of the denominators.
SineCosine sineCosine(const BigNumber& r, long long places)
{
    const BigNumber angle = cutToPlaces(r, places);
    std::vector<BigNumber> pieces;
    BigNumber before;  // r cut at the start of the piece
    for (long long start = 0; start < places; start = start == 0 ? kFirstPiecePlaces : 2 * start) {
        const long long end = start == 0 ? kFirstPiecePlaces : 2 * start;
        BigNumber upTo = cutToPlaces(angle, end < places ? end : places);
        pieces.push_back(exactDifference(upTo, before));
        before = std::move(upTo);
    }
    const long long kept = places + 2;  // digits of D
    Complex rotation{BigNumber(1), BigNumber()};
    BigNumber denominator(1);
    const long long count = static_cast<long long>(pieces.size());
    for (long long j = 0; j < count; ++j) {
        reportProgress(j, count);
        if (isZeroValue(pieces[j]))
            continue;
        const PieceFraction piece = pieceRotation(pieces[j], places);
        const Complex& f = piece.numerator;
        BigNumber re = exactDifference(rotation.re.times(f.re), rotation.im.times(f.im));
        BigNumber im = exactSum(rotation.im.times(f.re), rotation.re.times(f.im));
        denominator = cutToDigits(denominator.times(piece.denominator), static_cast<int>(kept));
        const long long cut = kept - powerAbove(denominator);
        rotation = Complex{cutToPlaces(re, cut), cutToPlaces(im, cut)};
        normalizeZero(rotation.re);
        normalizeZero(rotation.im);
    }
    BigNumber cosine = signedQuotient(rotation.re, denominator, places + 2);
    BigNumber sine = signedQuotient(rotation.im, denominator, places + 2);
    return SineCosine{std::move(sine), std::move(cosine), count + 2};
}
