#include "generators/exact_sum.h"

#include <algorithm>

#include "generators/digit_array.h"
#include "number/zero_form.h"

namespace {

// Power of ten of a number's last digit.
int lastPower(const BigNumber& x)
{
    return x.exponent - x.length + 1;
}

// The digit of x at the power 10^power; 0 outside its digits.
double digitAt(const BigNumber& x, int power)
{
    const int index = x.exponent - power;
    return index >= 0 && index < x.length ? x.digits[index] : 0.0;
}

// |a| < |b|, for trimmed numbers: the first digits decide unless the
// exponents do.
bool magnitudeIsLess(const BigNumber& a, const BigNumber& b)
{
    if (a.exponent != b.exponent) {
        return a.exponent < b.exponent;
    }
    for (int power = a.exponent; power >= std::min(lastPower(a), lastPower(b)); --power) {
        if (digitAt(a, power) != digitAt(b, power)) {
            return digitAt(a, power) < digitAt(b, power);
        }
    }
    return false;
}

// |large| + |small| or |large| - |small| (|small| <= |large|) into
// digits[0 .. count - 1], which stand for the powers large.exponent down to
// large.exponent - count + 1 (the lower of the two last digits): large's
// digits are copied into place, and small's added or taken from them, with
// the carry run on upward from small's first digit. Returns the carry out
// of the top (0 for a difference).
int combineMagnitudes(const BigNumber& large, const BigNumber& small, bool subtract, double* digits,
                      int count)
{
    std::copy(large.digits, large.digits + large.length, digits);
    std::fill(digits + large.length, digits + count, 0.0);
    const int offset = large.exponent - small.exponent;  // index of small's first digit
    const double sign = subtract ? -1.0 : 1.0;
    int carry = 0;
    for (int i = small.length - 1; i >= 0 || (carry != 0 && offset + i >= 0); --i) {
        double& digit = digits[offset + i];
        const double value = digit + sign * ((i >= 0 ? small.digits[i] : 0.0) + carry);
        carry = value < 0.0 || value >= 10.0 ? 1 : 0;
        digit = value - sign * 10.0 * carry;
    }
    return carry;
}

// a + b, b's sign taken as bNegative, both nonzero. The one array spans the
// larger exponent down to the lower last digit; only a carry out of the top
// (a sum) costs a second; cancelled first digits (a difference) move within
// it. Its one return lets the array leave without a copy.
BigNumber sumOfNonzero(const BigNumber& a, const BigNumber& b, bool bNegative)
{
    const bool subtract = (a.negative != 0) != bNegative;
    const bool aIsLarger = !magnitudeIsLess(a, b);
    const BigNumber& large = aIsLarger ? a : b;
    const BigNumber& small = aIsLarger ? b : a;
    const int count = large.exponent - std::min(lastPower(a), lastPower(b)) + 1;
    BigNumber sum;
    delete[] sum.digits;
    sum.digits = new double[count];
    sum.length = count;
    sum.exponent = large.exponent;
    sum.negative = aIsLarger ? a.negative : (bNegative ? 1 : 0);
    if (combineMagnitudes(large, small, subtract, sum.digits, count) != 0) {
        sum.prependZeros(1);
        sum.digits[0] = 1.0;
    }
    trimInPlace(sum);
    return sum;
}

// A copy of a nonzero number with its sign set to `negative`.
BigNumber withSign(const BigNumber& a, bool negative)
{
    BigNumber copy(a);
    copy.negative = negative ? 1 : 0;
    return copy;
}

BigNumber signedSum(const BigNumber& a, const BigNumber& b, bool bNegative)
{
    if (isZeroForm(b)) {
        return a;
    }
    if (isZeroForm(a)) {
        return withSign(b, bNegative);
    }
    return sumOfNonzero(a, b, bNegative);
}

}  // namespace

BigNumber exactSum(const BigNumber& a, const BigNumber& b)
{
    return signedSum(a, b, b.negative != 0);
}

BigNumber exactDifference(const BigNumber& a, const BigNumber& b)
{
    return signedSum(a, b, b.negative == 0);
}
