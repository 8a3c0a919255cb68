#pragma once

#include "number/big_number.h"

// Whether a trimmed number is zero: trim leaves zero as the one digit 0.
inline bool isZeroForm(const BigNumber& trimmed)
{
    return trimmed.length == 1 && trimmed.digits[0] == 0.0;
}
