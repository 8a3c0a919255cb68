#include "number/integer_division.h"

#include <utility>

#include "number/exact_sum.h"
#include "number/integer_steps.h"
#include "number/newton_relative_digits.h"

namespace {

// Digits beyond a quotient's own that its estimate carries: the leading digits of the
// operands and the relative error of the Newton iteration then each move the estimate
// by below 10^-(kGuardDigits - 1) of a unit, so that its whole part is off by one
// unit at most, which the remainder's correction takes back.
constexpr int kGuardDigits = 3;  // digits

// Digits of the quotient of |a| by |b| at most, for |a| >= |b| > 0.
long long quotientDigits(const BigNumber& a, const BigNumber& b)
{
    return wholeDigits(a) - wholeDigits(b) + 1;
}

QuotientAndRemainder signedAsFloored(const BigNumber& a, const BigNumber& b, QuotientAndRemainder magnitudes)
{
    const bool negativeQuotient = (a.negative != 0) != (b.negative != 0);
    if (negativeQuotient && !isZeroForm(magnitudes.remainder)) {
        magnitudes.quotient = exactSum(magnitudes.quotient, g_one);
        magnitudes.remainder = exactDifference(magnitudeOf(b), magnitudes.remainder);
    }
    if (!isZeroForm(magnitudes.quotient))
        magnitudes.quotient.negative = negativeQuotient;
    if (!isZeroForm(magnitudes.remainder))
        magnitudes.remainder.negative = b.negative;
    return magnitudes;
}

}  // namespace

QuotientAndRemainder divisionOfMagnitudes(const BigNumber& a, const BigNumber& b)
{
    if (compareMagnitudes(a, b) < 0)
        return {BigNumber(), magnitudeOf(a)};
    const int digits = static_cast<int>(quotientDigits(a, b)) + kGuardDigits;
    BigNumber q = wholePart(quotientTo(leadingMagnitude(a, digits + 1), leadingMagnitude(b, digits + 1), digits));
    BigNumber r = correctedRemainder(a, b, q);
    return {std::move(q), std::move(r)};
}

QuotientAndRemainder floorDivision(const BigNumber& a, const BigNumber& b)
{
    return signedAsFloored(a, b, divisionOfMagnitudes(a, b));
}

Modulus::Modulus(const BigNumber& m, long long operandDigits)
    : magnitude(magnitudeOf(m)),
      leading(static_cast<int>(operandDigits > wholeDigits(m) ? operandDigits - wholeDigits(m) + 1 : 1) + kGuardDigits + 1)
{
    inverse = reciprocalTo(leadingMagnitude(magnitude, leading), leading - 1);
}

BigNumber Modulus::reduce(const BigNumber& x) const
{
    BigNumber q;
    if (compareMagnitudes(x, magnitude) >= 0)
        q = wholePart(leadingMagnitude(x, leading).times(inverse));
    BigNumber r = correctedRemainder(x, magnitude, q);
    if (x.negative && !isZeroForm(r))
        r = exactDifference(magnitude, r);
    return r;
}
