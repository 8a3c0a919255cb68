/*
 * Small helpers for turning error bounds into enclosures: cuts at a power of ten, an absolute
 * error power taken from a relative bound, conversions between doubles and decimal numbers, and
 * reading a power of ten, a log10 or an integer part from a number.
 */
#include "functions/enclosure_steps.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Leading digits read for a double: beyond 17 a double holds no more.
constexpr int kDoubleDigits = 17;  // digits

}  // namespace

BigNumber cutAtPower(const BigNumber& x, long long power)
{
    // Digits kept run from the leading one down to the one at `power`: leading power 2 and power
    // -1 keep 4. When none reach that power, the cut is zero.
    const long long kept = leadingPower(x) - power + 1;
    if (kept <= 0 || leadingZeroDigits(x) == x.length)
        return BigNumber();
    if (kept >= x.length)
        return cutToDigits(x, x.length);
    return cutToDigits(x, static_cast<int>(kept));
}

Enclosure relativeEnclosure(BigNumber approximation, long long digits)
{
    // For example, 3.14 (leading power 0) at 5 digits gives an error power of -4.
    const long long errorPower = leadingPower(approximation) + 1 - digits;
    return Enclosure{std::move(approximation), errorPower};
}

BigNumber decimalOfDouble(double value, int places)
{
    // Scaling by 10^places and rounding to a whole number puts the value on the grid; the point is
    // then moved back by `places`.
    const double scaled = std::nearbyint(value * std::pow(10.0, places));
    const long long whole = static_cast<long long>(scaled);
    const unsigned long long magnitude = whole < 0 ? static_cast<unsigned long long>(-whole)
                                                   : static_cast<unsigned long long>(whole);
    BigNumber number(std::to_string(magnitude).c_str());
    if (isZeroForm(number))
        return number;
    number.exponent -= places;
    number.negative = whole < 0;
    return number;
}

BigNumber powerOfTenNumber(long long power)
{
    BigNumber unit = BigNumber::ofLength(1, static_cast<int>(power));
    unit.digits[0] = 1.0;
    return unit;
}

double log10Magnitude(const BigNumber& x)
{
    const int lead = leadingZeroDigits(x);
    double mantissa = 0.0;
    // Starting at the first nonzero digit gives a mantissa of at least 1, so its log10 plus the
    // leading power is log10 |x|.
    for (int i = 0; i < kDoubleDigits && lead + i < x.length; ++i)
        mantissa += x.digits[lead + i] * std::pow(10.0, -i);
    return std::log10(mantissa) + static_cast<double>(leadingPower(x));
}

double magnitudeAsDouble(const BigNumber& x)
{
    return std::pow(10.0, log10Magnitude(x));
}

long long integerPart(const BigNumber& x)
{
    long long whole = 0;
    // Only powers 0 and up are read, so a magnitude below 1 gives 0.
    for (long long power = leadingPower(x); power >= 0; --power)
        whole = whole * 10 + static_cast<long long>(digitAtPower(x, power));
    return x.negative ? -whole : whole;
}
