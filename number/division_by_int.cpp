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

// Nine digits a step: the remainder, below m < 2^31, times 10^9 stays below 2^63,
// and one division by m gives the nine digits that the step's division by the
// constant 10 then spells, where a digit a step would divide by m nine times.
BigNumber reciprocalOfInt(int m, long long digits)
{
    constexpr int kStepDigits = 9;
    constexpr long long kStepScale = 1000000000;  // 10^kStepDigits
    constexpr long long kStepsBetweenCancelChecks = 1 << 17;
    long long remainder = 1;
    int exponent = 0;
    while (remainder < m) {  // the first digit of 1/m stands at the power of ten of 10/m
        remainder *= 10;
        --exponent;
    }
    // The first digit, from the remainder as it stands; then the rest, nine at a time.
    BigNumber quotient = BigNumber::ofLength(static_cast<int>(digits), exponent);
    quotient.digits[0] = static_cast<double>(remainder / m);
    remainder %= m;
    for (long long start = 1, step = 0; start < digits; start += kStepDigits, ++step) {
        if (step % kStepsBetweenCancelChecks == 0) {
            throwIfCancelled();
        }
        long long chunk = remainder * kStepScale / m;
        remainder = remainder * kStepScale % m;
        for (int i = kStepDigits - 1; i >= 0; --i) {
            if (start + i < digits) {
                quotient.digits[start + i] = static_cast<double>(chunk % 10);
            }
            chunk /= 10;
        }
    }
    quotient.trim();
    return quotient;
}
