#include "functions/exponential.h"

#include <cmath>
#include <cstdlib>

#include "functions/enclosure_steps.h"
#include "functions/exp_series.h"
#include "functions/fixed_places.h"
#include "functions/log_constants.h"
#include "number/exact_sum.h"
#include "number/work_context.h"

namespace {

constexpr double kLn10 = 2.302585092994045684;
// The first piece of r keeps its digits down to this power of ten.
constexpr int kFirstPieceDigits = 2;  // digits after the point

int decimalDigitsOf(long long value)
{
    int count = 0;
    for (value = std::llabs(value); value > 0; value /= 10)
        ++count;
    return count;
}

}  // namespace

// With D = digits + 1:
// - ln 10 within a relative 10^-(D + dm + 2), dm the digits of |m|, so m ln 10 is
//   off by less than 10^dm x 2.31 x 10^-(D + dm + 2) = 0.0231 x 10^-D;
// - x and r are each cut after the power 10^-(D + 5): 2 x 10^-(D + 5) more;
//   so r is within 0.024 x 10^-D of x - m ln 10, and e^r within a relative
//   0.0241 x 10^-D;
// - each of the at most 26 pieces' fractions within a relative 10^-(D + 4), and the
//   products of their numerators and of their denominators each cut to D + 4 digits,
//   a relative 10^-(D + 3) each: 26 x (10^-(D + 4) + 2 x 10^-(D + 3)) < 0.055 x 10^-D
//   (with their products, 0.056); the one quotient within a relative 10^-(D + 4).
// Together below 0.081 x 10^-D = 0.0081 x 10^-digits.
BigNumber expTo(const BigNumber& x, int digits)
{
    if (leadingZeroDigits(x) == x.length)
        return BigNumber(1);
    const int internal = digits + 1;
    const long long cutPower = -(static_cast<long long>(internal) + 5);
    const double magnitude = log10Magnitude(x);
    const long long m = magnitude < 0.0 ? 0 : std::llround((x.negative ? -1.0 : 1.0) * std::pow(10.0, magnitude) / kLn10);
    BigNumber r = cutAtPower(x, cutPower);
    if (m != 0) {
        BigNumber shift = ln10To(internal + decimalDigitsOf(m) + 2);
        shift.multiplyByInt(static_cast<int>(std::llabs(m)));
        shift.negative = m < 0;
        r = cutAtPower(exactDifference(r, shift), cutPower);
    }
    long long pieceEnd = kFirstPieceDigits;
    int pieces = 0;
    for (long long end = pieceEnd; end < -cutPower; end *= 2)
        ++pieces;
    BigNumber numerator(1);
    BigNumber denominator(1);
    for (int piece = 0; leadingZeroDigits(r) < r.length; ++piece) {
        const ProgressPart part(piece, piece + 1, pieces + 1);
        const BigNumber head = cutAtPower(r, -pieceEnd);
        r = exactDifference(r, head);
        if (leadingZeroDigits(head) < head.length) {
            const ExpFraction series = expSeries(head, internal + 2);
            numerator = cutToDigits(numerator.times(series.numerator), internal + 4);
            denominator = cutToDigits(denominator.times(series.denominator), internal + 4);
        }
        pieceEnd *= 2;
    }
    BigNumber product = signedQuotient(numerator, denominator, internal + 4);
    product.exponent += static_cast<int>(m);
    return product;
}
