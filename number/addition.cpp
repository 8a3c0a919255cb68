#include "number/big_number.h"

#include <cstring>

namespace {

bool haveSameSign(const BigNumber& a, const BigNumber& b)
{
    return (a.negative != 0) == (b.negative != 0);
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

// Widens both digit arrays, without changing their values, until they share
// the exponent of `wide` (which must be the greater or equal one) and reach
// down to the lower of their last-digit powers; then digit i of one stands at
// the same power as digit i of the other.
void align(BigNumber& wide, BigNumber& other)
{
    const int shift = wide.exponent - other.exponent;
    const long long wideBelow = static_cast<long long>(wide.length) - wide.exponent;
    const long long otherBelow = static_cast<long long>(other.length) - other.exponent;
    if (wideBelow > otherBelow) {
        other.prependZeros(shift);
        other.appendZeros(wide.length - other.length);
    } else {
        wide.appendZeros(shift + other.length - wide.length);
        other.prependZeros(shift);
    }
}

}  // namespace

// The working copy is the operand with the greater exponent (this one on a
// tie), so alignment only ever puts zeros in front of the other one. Neither
// sums nor differences are cut: every digit both operands produce stays, and a
// sum keeps its leading and trailing zeros (0 + 0.05 is 0.05 as digits 0,0,5).
BigNumber BigNumber::plus(BigNumber other) const
{
    const bool thisLeads = exponent >= other.exponent;
    BigNumber result(thisLeads ? *this : other);
    const BigNumber& rest = thisLeads ? other : *this;
    if (haveSameSign(*this, other)) {
        result.addMagnitudes(rest);
    } else {
        result.subtractMagnitudes(rest);
    }
    if (result.negative && !hasNonzeroDigit(result)) {
        result.negative = 0;  // zero is never negative, even untrimmed
    }
    return result;
}

// this - other is this + (-other): the same working copy, the same magnitude
// step, and the sign of the result the one the table of signs gives.
BigNumber BigNumber::minus(BigNumber other) const
{
    other.negative = other.negative ? 0 : 1;
    return plus(other);
}

BigNumber& BigNumber::add(BigNumber other)
{
    assign(plus(other));
    return *this;
}

BigNumber& BigNumber::subtract(BigNumber other)
{
    assign(minus(other));
    return *this;
}

// |this| + |other| with this number's sign; requires exponent >=
// other.exponent. Not trimmed: a final carry adds a first digit 1 and the
// trailing zeros of the aligned arrays stay.
void BigNumber::addMagnitudes(BigNumber other)
{
    align(*this, other);
    int carry = 0;
    for (int i = length - 1; i >= 0; --i) {
        double sum = carry + other.digits[i] + digits[i];
        carry = sum >= 10.0 ? 1 : 0;
        digits[i] = sum - 10.0 * carry;
    }
    if (carry) {
        prependZeros(1);
        digits[0] = 1.0;
    }
}

// ||this| - |other|| with this number's sign, reversed when |other| was the
// larger (seen by the final borrow); requires exponent >= other.exponent.
// The result is trimmed.
void BigNumber::subtractMagnitudes(BigNumber other)
{
    align(*this, other);
    int borrow = 0;
    for (int i = length - 1; i >= 0; --i) {
        double difference = digits[i] - (borrow + other.digits[i]);
        borrow = difference < 0.0 ? 1 : 0;
        digits[i] = difference + 10.0 * borrow;
    }
    if (borrow) {
        tensComplement();
        negative = negative ? 0 : 1;
    }
    trim();
}

void BigNumber::appendZeros(int count)
{
    if (count <= 0) {
        return;
    }
    double* widened = new double[length + count];
    std::memcpy(widened, digits, sizeof(double) * length);
    std::memset(widened + length, 0, sizeof(double) * count);
    delete[] digits;
    digits = widened;
    length += count;
}

void BigNumber::prependZeros(int count)
{
    if (count <= 0) {
        return;
    }
    double* widened = new double[length + count];
    std::memset(widened, 0, sizeof(double) * count);
    std::memcpy(widened + count, digits, sizeof(double) * length);
    delete[] digits;
    digits = widened;
    length += count;
    exponent += count;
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
