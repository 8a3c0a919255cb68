#include "number/big_number.h"

#include <algorithm>
#include <cstring>

#include "fft/cancellation.h"

namespace {

// Digits from w's first place (w.exponent >= o.exponent) down to the lower of
// the two last places: the span both operands share once aligned.
int alignedSpan(const BigNumber& w, const BigNumber& o)
{
    return static_cast<int>(w.exponent - std::min(lastPower(w), lastPower(o)) + 1);
}

// Digit `index` of o counted from w's first place; 0 outside o's digits.
double alignedDigit(const BigNumber& o, int firstIndex, int index)
{
    const int own = index - firstIndex;
    return own >= 0 && own < o.length ? o.digits[own] : 0.0;
}

// Whether |w| + |o| carries out of w's first place. The first place (from the
// top) whose two digits do not add up to 9 decides: a carry from below it
// cannot pass through it, and without one nothing passes beyond it either.
bool sumCarriesOut(const BigNumber& w, const BigNumber& o, int span)
{
    const int firstIndex = w.exponent - o.exponent;
    for (int i = 0; i < span; ++i) {
        const double pair = alignedDigit(w, 0, i) + alignedDigit(o, firstIndex, i);
        if (pair != 9.0) {
            return pair > 9.0;
        }
    }
    return false;
}

// A new number of `front` zeros, then w's digits, then zeros up to `front +
// span` digits: w aligned, with room in front for a final carry, and w's first
// digit at its own power.
BigNumber alignedCopy(const BigNumber& w, int front, int span)
{
    BigNumber aligned = BigNumber::ofLength(front + span, w.exponent + front);
    double* digits = aligned.digits;
    std::fill(digits, digits + front, 0.0);
    std::memcpy(digits + front, w.digits, sizeof(double) * w.length);
    std::fill(digits + front + w.length, digits + front + span, 0.0);
    return aligned;
}

// Adds (sign 1) or subtracts (sign -1) o's digits into `digits`, o's first
// digit at index `firstIndex`, from the last place up, s = c + O[i] + W[i] or
// d = W[i] - (b + O[i]); the carry or borrow runs on above o's first digit.
// Returns the carry or borrow left after index 0.
int combineInto(double* digits, const BigNumber& o, int firstIndex, double sign)
{
    int carry = 0;
    for (int i = o.length - 1; firstIndex + i >= 0 && (i >= 0 || carry != 0); --i) {
        double& digit = digits[firstIndex + i];
        const double value = digit + sign * ((i >= 0 ? o.digits[i] : 0.0) + carry);
        carry = value < 0.0 || value >= 10.0 ? 1 : 0;
        digit = value - sign * 10.0 * carry;
    }
    return carry;
}

// result = |w| + |o| with the sign wNegative; requires w.exponent >=
// o.exponent. Not trimmed: a final carry adds a first digit 1, and the
// leading and trailing zeros of the aligned digits stay. The final carry is
// known before the digits are added, so the result is written once, into one
// array of its final length.
BigNumber addMagnitudes(const BigNumber& w, bool wNegative, const BigNumber& o)
{
    const int span = alignedSpan(w, o);
    const int front = sumCarriesOut(w, o, span) ? 1 : 0;
    BigNumber sum = alignedCopy(w, front, span);
    combineInto(sum.digits, o, front + w.exponent - o.exponent, 1.0);
    sum.negative = wNegative ? 1 : 0;
    return sum;
}

// result = ||w| - |o|| with the sign wNegative, reversed when |o| was the
// larger (seen by the final borrow); requires w.exponent >= o.exponent.
// Trimmed, within the result's one array.
BigNumber subtractMagnitudes(const BigNumber& w, bool wNegative, const BigNumber& o)
{
    const int span = alignedSpan(w, o);
    BigNumber difference = alignedCopy(w, 0, span);
    const int borrow = combineInto(difference.digits, o, w.exponent - o.exponent, -1.0);
    difference.negative = wNegative != (borrow != 0) ? 1 : 0;
    if (borrow) {
        difference.tensComplement();
    }
    trimInPlace(difference);
    return difference;
}

bool hasNonzeroDigit(const BigNumber& number)
{
    for (int i = 0; i < number.length; ++i) {
        if (number.digits[i] != 0.0) {
            return true;
        }
    }
    return false;
}

// a + b with b's sign taken as bNegative. The working copy W is the operand
// with the greater exponent (a on a tie), so alignment only ever puts zeros in
// front of the other one. Neither sums nor differences are cut: every digit
// both operands produce stays, and a sum keeps its leading and trailing zeros
// (0 + 0.05 is 0.05 as digits 0,0,5).
BigNumber signedSum(const BigNumber& a, const BigNumber& b, bool bNegative)
{
    throwIfCancelled();  // before each pass over long digit arrays, as in every step below
    const bool aLeads = a.exponent >= b.exponent;
    const BigNumber& w = aLeads ? a : b;
    const BigNumber& o = aLeads ? b : a;
    const bool wNegative = aLeads ? a.negative != 0 : bNegative;
    BigNumber result = (a.negative != 0) == bNegative ? addMagnitudes(w, wNegative, o)
                                                       : subtractMagnitudes(w, wNegative, o);
    if (result.negative && !hasNonzeroDigit(result)) {
        result.negative = 0;  // zero is never negative, even untrimmed
    }
    return result;
}

}  // namespace

BigNumber BigNumber::plus(const BigNumber& other) const
{
    return signedSum(*this, other, other.negative != 0);
}

// this - other is this + (-other): the same working copy, the same magnitude
// step, and the sign of the result the one the table of signs gives.
BigNumber BigNumber::minus(const BigNumber& other) const
{
    return signedSum(*this, other, other.negative == 0);
}

BigNumber& BigNumber::add(const BigNumber& other)
{
    assign(plus(other));
    return *this;
}

BigNumber& BigNumber::subtract(const BigNumber& other)
{
    assign(minus(other));
    return *this;
}
void BigNumber::appendZeros(int count)
{
    if (count <= 0) {
        return;
    }
    BigNumber widened = ofLength(length + count, exponent);
    std::memcpy(widened.digits, digits, sizeof(double) * length);
    std::memset(widened.digits + length, 0, sizeof(double) * count);
    widened.negative = negative;
    exchangeDigits(widened);
}

void BigNumber::prependZeros(int count)
{
    if (count <= 0) {
        return;
    }
    BigNumber widened = ofLength(length + count, exponent + count);
    std::memset(widened.digits, 0, sizeof(double) * count);
    std::memcpy(widened.digits + count, digits, sizeof(double) * length);
    widened.negative = negative;
    exchangeDigits(widened);
}

// Replaces the n digits by those of 10^n minus their value: trailing zeros
// stay, the last nonzero digit d becomes 10 - d, every digit before it 9 - d.
void BigNumber::tensComplement()
{
    int borrow = 0;
    for (int i = length - 1; i >= 0; --i) {
        double value = 10.0 - digits[i] - borrow;
        if (value == 10.0) {
            digits[i] = 0.0;
        } else {
            digits[i] = value;
            borrow = 1;
        }
    }
}
