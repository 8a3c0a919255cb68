#include "number/big_number.h"
#include "number/newton_schedule.h"
#include "number/newton_start.h"
#include "number/settings.h"
#include "number/zero_form.h"

namespace {

// 0 < v < 2 in the trimmed form that subtractFromOne's digit steps read:
// positive, first and last digit nonzero, below 1 or 1 point something.
bool isBetweenZeroAndTwo(const BigNumber& v)
{
    if (v.negative || v.exponent > 0 || v.digits[0] == 0.0 || v.digits[v.length - 1] == 0.0) {
        return false;
    }
    return v.exponent < 0 || v.digits[0] == 1.0;
}

// Drops the first `count` digits, which are zeros or the units digit 1 just
// taken away; the value is then read from the first digit left.
void dropLeadingDigits(BigNumber& number, int count)
{
    double* kept = new double[number.length - count];
    for (int i = count; i < number.length; ++i) {
        kept[i - count] = number.digits[i];
    }
    delete[] number.digits;
    number.digits = kept;
    number.length -= count;
    number.exponent -= count;
}

int firstNonzeroAfter(const BigNumber& number, int start)
{
    int i = start;
    while (number.digits[i] == 0.0) {
        ++i;
    }
    return i;
}

// 1 - v for 0 < v < 1: the tens' complement of v's digits once they are
// aligned under a units digit 0.
void complementBelowOne(BigNumber& v)
{
    v.prependZeros(-v.exponent);
    const int last = v.length - 1;
    v.digits[last] = 10.0 - v.digits[last];
    for (int i = last - 1; i >= 1; --i) {
        v.digits[i] = 9.0 - v.digits[i];
    }
    dropLeadingDigits(v, firstNonzeroAfter(v, 0));
}

}  // namespace

// For a != 0 with n digits and exponent e, and P = g + n + |e| + 1 for the
// precision g asked for:
//     |1 - a*X| < 10^-P before the final rounding (or a*X = 1 exactly),
// and X rounded half up to P - 1 significant digits, so
//     |X - 1/a| < 0.52 * 10^(2-P) * |1/a| <= 10^-g * |1/a|     (P - 2 >= g).
// Newton's step X + X*(1 - a*X) doubles the correct digits of each pass from
// the ten of the start; since a*X never exceeds 1 by more than the start's
// rounding, every residual lies in subtractFromOne's range. 1/0 gives 0.
NewtonResult reciprocalIteration(const BigNumber& receiver, long long precision)
{
    BigNumber a(receiver);
    a.trim();  // a sum may carry leading zeros; the start reads the first digits
    if (isZeroForm(a)) {
        return {g_zero, 0};
    }
    const NewtonSchedule schedule(a, precision);
    BigNumber estimate = reciprocalStart(a);
    const int residuals = schedule.refine(
        estimate,
        [&a](const BigNumber& x) {
            BigNumber residual = x.times(a);
            residual.subtractFromOne();
            return residual;
        },
        [](const BigNumber& x, const BigNumber& residual) { return x.plus(x.times(residual)); });
    return {estimate, residuals};
}

BigNumber BigNumber::reciprocal() const
{
    return reciprocalIteration(*this, effectivePrecision()).value;
}

// Not cut: the product keeps every digit of this number and of the reciprocal.
BigNumber BigNumber::dividedBy(BigNumber other) const
{
    return times(other.reciprocal());
}

BigNumber& BigNumber::divide(BigNumber other)
{
    assign(dividedBy(other));
    return *this;
}

// 1 - v, by digit steps for a trimmed 0 < v < 2 (the residuals of the Newton
// iterations), and by the general subtraction for any other value.
void BigNumber::subtractFromOne()
{
    if (!isBetweenZeroAndTwo(*this)) {
        assign(g_one.minus(*this));
        return;
    }
    if (exponent < 0) {
        complementBelowOne(*this);
    } else if (length == 1) {
        digits[0] = 0.0;  // v is exactly 1
    } else {
        dropLeadingDigits(*this, firstNonzeroAfter(*this, 1));  // v - 1, its sign then flipped
        negative = 1;
    }
}
