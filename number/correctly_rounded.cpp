#include "number/correctly_rounded.h"

#include <algorithm>
#include <cmath>

#include "fft/cancellation.h"

namespace {

// Digits asked for beyond the shown ones at the first try: enough that a
// random value is decided at once in all but about one case in 10^8.
constexpr int kFirstGuardDigits = 10;

// Whether the digits after the first `digits` of a trimmed number are more
// than half a unit of the last kept digit, or exactly half with an odd one kept.
bool roundsUp(const BigNumber& trimmed, int digits)
{
    const double next = trimmed.digits[digits];
    if (next != 5.0)
        return next > 5.0;
    if (trimmed.length > digits + 1)
        return true;  // a trimmed number's last digit is nonzero: above half
    return std::fmod(trimmed.digits[digits - 1], 2.0) == 1.0;
}

BigNumber powerOfTen(long long power)
{
    BigNumber unit = BigNumber::ofLength(1, static_cast<int>(power));
    unit.digits[0] = 1.0;
    return unit;
}

bool sameNumber(const BigNumber& a, const BigNumber& b)
{
    return a.negative == b.negative && a.exponent == b.exponent && a.length == b.length &&
           std::equal(a.digits, a.digits + a.length, b.digits);
}

}  // namespace

BigNumber roundedToDigits(const BigNumber& x, int digits)
{
    BigNumber store;
    const BigNumber& trimmed = trimmedForm(x, false, store);
    if (trimmed.length <= digits)
        return trimmed;
    BigNumber rounded = cutToDigits(trimmed, digits);
    if (!roundsUp(trimmed, digits))
        return rounded;
    // The cut dropped trailing zeros; put the kept digits back at full length
    // so the carry starts at the last kept place.
    rounded = BigNumber::ofLength(digits, trimmed.exponent);
    std::copy(trimmed.digits, trimmed.digits + digits, rounded.digits);
    rounded.negative = trimmed.negative;
    roundUpAt(rounded, digits - 1);
    trimInPlace(rounded);
    return rounded;
}

BigNumber correctlyRounded(const Approximation& approximate, int precision)
{
    const int shown = std::max(precision, 1);
    for (int guard = kFirstGuardDigits;; guard *= 2) {
        throwIfCancelled();
        const Enclosure enclosure = approximate(shown + guard);
        const BigNumber error = powerOfTen(enclosure.errorPower);
        const BigNumber low = roundedToDigits(enclosure.approximation.minus(error), shown);
        const BigNumber high = roundedToDigits(enclosure.approximation.plus(error), shown);
        if (sameNumber(low, high) && !isZeroForm(low))
            return low;
    }
}
