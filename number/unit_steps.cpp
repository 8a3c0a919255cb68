#include "number/unit_steps.h"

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

int lastNonzero(const BigNumber& number)
{
    int i = number.length - 1;
    while (number.digits[i] == 0.0) {
        --i;
    }
    return i;
}

// A new number of `length` digits, not negative, with the given first power.
BigNumber withDigits(int length, int exponent)
{
    BigNumber number;
    double* fresh = new double[length];
    delete[] number.digits;
    number.digits = fresh;
    number.length = length;
    number.exponent = exponent;
    return number;
}

// 1 - |v| for 0 < |v| < 1, read from v's digits (the first nonzero, zeros at
// the end ignored), in one array of the result's own size: a 9 for every
// place between the point and v's first digit, then 9 - d for each digit of
// v but the last, which gives 10 - d. Nines of v right after the point give
// leading zeros, which are left out; the result is trimmed.
BigNumber complementBelowOne(const BigNumber& v)
{
    const int last = lastNonzero(v);
    const int nines = -v.exponent - 1;
    int zeros = 0;
    while (nines == 0 && zeros < last && v.digits[zeros] == 9.0) {
        ++zeros;
    }
    BigNumber complement = withDigits(nines + last + 1 - zeros, -1 - zeros);
    double* out = complement.digits;
    for (int i = 0; i < nines; ++i) {
        *out++ = 9.0;
    }
    for (int i = zeros; i < last; ++i) {
        *out++ = 9.0 - v.digits[i];
    }
    *out = 10.0 - v.digits[last];
    return complement;
}

// 1 + v for 0 < v < 1 (first digit nonzero, zeros at the end ignored):
// 1.00..0 followed by v's digits, in one array of the result's own size.
BigNumber oneAbove(const BigNumber& v)
{
    const int last = lastNonzero(v);
    const int zeros = -v.exponent - 1;
    BigNumber sum = withDigits(1 + zeros + last + 1, 0);
    sum.digits[0] = 1.0;
    for (int i = 1; i <= zeros; ++i) {
        sum.digits[i] = 0.0;
    }
    for (int i = 0; i <= last; ++i) {
        sum.digits[1 + zeros + i] = v.digits[i];
    }
    return sum;
}

}  // namespace

// 1 - v, by digit steps for a trimmed 0 < v < 2 (the residuals of the Newton
// iterations), and by the general subtraction for any other value.
void BigNumber::subtractFromOne()
{
    if (!isBetweenZeroAndTwo(*this)) {
        assign(g_one.minus(*this));
        return;
    }
    if (exponent < 0) {
        assign(complementBelowOne(*this));
    } else if (length == 1) {
        digits[0] = 0.0;  // v is exactly 1
    } else {
        dropLeadingDigits(*this, firstNonzeroAfter(*this, 1));  // v - 1, its sign then flipped
        negative = 1;
    }
}

BigNumber onePlus(const BigNumber& r)
{
    if (r.exponent >= 0 || r.digits[0] == 0.0) {
        return g_one.plus(r);  // no residual of a converging pass comes here
    }
    return r.negative ? complementBelowOne(r) : oneAbove(r);
}
