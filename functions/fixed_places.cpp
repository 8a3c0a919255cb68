#include "functions/fixed_places.h"

#include <climits>
#include <memory>
#include <new>
#include <utility>

#include "generators/generators.h"
#include "number/exact_sum.h"
#include "number/newton_relative_digits.h"
#include "number/result_size.h"

bool isZeroValue(const BigNumber& x)
{
    return leadingZeroDigits(x) == x.length;
}

int compareValues(const BigNumber& a, const BigNumber& b)
{
    const bool aZero = isZeroValue(a);
    const bool bZero = isZeroValue(b);
    const int aSign = aZero ? 0 : a.negative ? -1 : 1;
    const int bSign = bZero ? 0 : b.negative ? -1 : 1;
    if (aSign != bSign)
        return aSign < bSign ? -1 : 1;
    if (aSign == 0)
        return 0;
    if (leadingPower(a) != leadingPower(b))  // the larger power is the larger magnitude
        return (leadingPower(a) > leadingPower(b)) == (aSign > 0) ? 1 : -1;
    const BigNumber difference = exactDifference(a, b);
    return isZeroValue(difference) ? 0 : difference.negative ? -1 : 1;
}

// The digits kept end at the power -places, so what is dropped is below one unit there.
BigNumber cutToPlaces(const BigNumber& x, long long places)
{
    if (isZeroValue(x))
        return BigNumber();
    const long long digits = powerAbove(x) + places;
    if (digits < 1)
        return BigNumber();
    return cutToDigits(x, digits >= INT_MAX ? INT_MAX : static_cast<int>(digits));
}

// Beyond kMaxPiPlaces the series' factors would leave their words: a reduction that
// would need more (a retry of a very hard case) runs out of room like any other work.
BigNumber piToPlaces(long long places)
{
    if (places > kMaxPiPlaces)
        throw std::bad_alloc();
    const std::unique_ptr<char[]> text(computePi(static_cast<int>(places)));
    return BigNumber(text.get());
}

// The Newton iteration works on the operands' digits at the power 0, and the powers
// of ten go to the quotient's exponent after: its start is a double's, which no
// exponent of billions fits.
BigNumber signedQuotient(const BigNumber& n, const BigNumber& d, long long digits)
{
    if (isZeroValue(n))
        return BigNumber();
    BigNumber storeN;
    BigNumber storeD;
    BigNumber scaledN = trimmedForm(n, true, storeN);
    BigNumber scaledD = trimmedForm(d, true, storeD);
    const long long power = static_cast<long long>(scaledN.exponent) - scaledD.exponent;
    scaledN.exponent = 0;
    scaledD.exponent = 0;
    BigNumber q = quotientTo(scaledN, scaledD, static_cast<int>(digits));
    q.exponent = static_cast<int>(q.exponent + power);
    q.negative = (n.negative != 0) != (d.negative != 0) ? 1 : 0;
    return q;
}

long long powerAboveCount(long long count)
{
    long long power = 0;
    for (long long bound = 1; bound < count; bound *= 10)
        ++power;
    return power;
}

// With y = radians within 10^e, p = pi within a relative 10^-digits and the quotient
// within a relative 10^-digits: |y 180/p - v 180/pi| <= 180/pi (10^e + |v| 2.1 x 10^-digits)
// < 10^(e+2) + 10^(powerAbove(y) + 2 - digits + 1), |v| being below 1.01 x 10^powerAbove(y)
// wherever the enclosure is narrower than the value.
Enclosure inDegrees(const Enclosure& radians, long long digits)
{
    const BigNumber pi = piToPlaces(digits + 1);
    BigNumber scaled = radians.approximation.times(BigNumber(180));
    BigNumber degrees = signedQuotient(scaled, pi, digits);
    const long long error =
        sumOfErrors(radians.errorPower + 2, powerAbove(radians.approximation) + 3 - digits);
    return Enclosure{std::move(degrees), error};
}

namespace {

// Digits of the enclosures beyond those asked for, for the rounding of their errors
// into powers of ten.
constexpr long long kEnclosureGuardDigits = 4;  // digits

}  // namespace

BigNumber functionValue(const BigNumber& operand, int precision, const ExactValue& exact, const EnclosureAt& enclose)
{
    BigNumber store;
    const BigNumber& x = trimmedForm(operand, false, store);
    BigNumber value;
    if (exact(x, value))
        return value;
    return correctlyRounded([&](int workDigits) { return enclose(x, workDigits + kEnclosureGuardDigits); },
                            precision);
}
