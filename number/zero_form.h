#pragma once

#include "number/big_number.h"

// Whether a trimmed number is zero: trim leaves zero as the one digit 0.
inline bool isZeroForm(const BigNumber& trimmed)
{
    return trimmed.length == 1 && trimmed.digits[0] == 0.0;
}

// Zero digits in front of the first nonzero one, which only an untrimmed number (a
// sum) holds; the number's length when no digit is nonzero.
inline int leadingZeroDigits(const BigNumber& number)
{
    int lead = 0;
    while (lead < number.length && number.digits[lead] == 0.0)
        ++lead;
    return lead;
}

// Power of ten of a number's first nonzero digit, whatever its form; 0 for zero.
inline long long leadingPower(const BigNumber& number)
{
    const int lead = leadingZeroDigits(number);
    return lead == number.length ? 0 : static_cast<long long>(number.exponent) - lead;
}
