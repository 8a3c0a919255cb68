#include "number/division_by_int.h"

#include "fft/cancellation.h"
#include "number/big_number.h"

// Long division, cut (not rounded) kQuotientExtraDigits places after this
// number's last digit. The remainder is held in 64 bits, so every divisor of
// the int range works, the most negative one included; a divisor of 0 gives
// 0, as the reciprocal of 0 does. A zero quotient is never negative.
BigNumber BigNumber::dividedByInt(int divisor) const
{
    throwIfCancelled();
    if (divisor == 0) {
        return g_zero;
    }
    const long long magnitude = divisor < 0 ? -static_cast<long long>(divisor) : divisor;
    BigNumber quotient = ofLength(length + kQuotientExtraDigits, exponent);
    long long remainder = 0;
    for (int i = 0; i < quotient.length; ++i) {
        const long long current = (i < length ? static_cast<long long>(digits[i]) : 0) + remainder;
        const long long digit = current / magnitude;
        quotient.digits[i] = static_cast<double>(digit);
        remainder = (current - digit * magnitude) * 10;
    }
    quotient.trim();
    quotient.negative = !isZeroForm(quotient) && ((divisor < 0) != (negative != 0)) ? 1 : 0;
    return quotient;
}

BigNumber& BigNumber::divideByInt(int divisor)
{
    assign(dividedByInt(divisor));
    return *this;
}
