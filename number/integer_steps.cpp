/*
 * Implements the integer commands' whole-number steps on trimmed numbers: magnitude comparison,
 * cuts toward zero, conversion to and from a 64-bit word, a small-modulus remainder, and the
 * correction of a division's quotient estimate. Digits are read by power through wholeDigits and
 * digitAtPower.
 */
#include "number/integer_steps.h"

#include <cstring>
#include <utility>

#include "number/exact_sum.h"

int compareMagnitudes(const BigNumber& a, const BigNumber& b)
{
    const bool aZero = isZeroForm(a);
    const bool bZero = isZeroForm(b);
    // Zero is settled first. Otherwise a trimmed number's first digit is nonzero, so the larger
    // exponent means the larger magnitude.
    if (aZero || bZero)
        return aZero == bZero ? 0 : (aZero ? -1 : 1);
    if (a.exponent != b.exponent)
        return a.exponent < b.exponent ? -1 : 1;
    const int common = a.length < b.length ? a.length : b.length;
    for (int i = 0; i < common; ++i)
        if (a.digits[i] != b.digits[i])
            return a.digits[i] < b.digits[i] ? -1 : 1;
    // With an equal common prefix, the longer number is larger because its extra digits end in a
    // nonzero one (1.2 against 1.25).
    if (a.length == b.length)
        return 0;
    return a.length < b.length ? -1 : 1;
}

BigNumber magnitudeOf(const BigNumber& x)
{
    BigNumber copy(x);
    copy.negative = 0;
    return copy;
}

BigNumber shiftedDown(const BigNumber& x, long long places)
{
    // Example: 12345 (exponent 4) shifted down 2 places gets exponent 2 and keeps 3 digits, giving
    // 123.
    if (isZeroForm(x) || x.exponent < places)
        return BigNumber();
    const long long exponent = x.exponent - places;
    // A short array keeps only its own digits: 1200, stored as 1,2 with exponent 3, shifted 1
    // place gives exponent 2, keeps min(3, 2) = 2 digits and reads 120.
    const int kept = exponent + 1 < x.length ? static_cast<int>(exponent + 1) : x.length;
    BigNumber cut = BigNumber::ofLength(kept, static_cast<int>(exponent));
    std::memcpy(cut.digits, x.digits, sizeof(double) * static_cast<std::size_t>(kept));
    trimInPlace(cut);
    return cut;
}

BigNumber leadingMagnitude(const BigNumber& x, int digits)
{
    BigNumber cut = cutToDigits(x, digits);
    cut.negative = 0;
    return cut;
}

BigNumber wholePart(BigNumber&& x)
{
    BigNumber whole = std::move(x);
    if (whole.exponent < 0)
        return BigNumber();
    // Shortening the length drops the digits below the units.
    if (whole.exponent + 1 < whole.length)
        whole.length = whole.exponent + 1;
    trimInPlace(whole);
    return whole;
}

std::uint64_t toWord(const BigNumber& x)
{
    std::uint64_t value = 0;
    for (long long power = wholeDigits(x) - 1; power >= 0; --power)
        value = value * 10 + static_cast<std::uint64_t>(digitAtPower(x, power));
    return value;
}

BigNumber fromWord(long long value)
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also covers the lowest long long, whose negation does not
    // fit.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    int length = 1;
    for (std::uint64_t rest = magnitude / 10; rest > 0; rest /= 10)
        ++length;
    BigNumber number = BigNumber::ofLength(length, length - 1);
    for (int i = length - 1; i >= 0; --i, magnitude /= 10)
        number.digits[i] = static_cast<double>(magnitude % 10);
    trimInPlace(number);
    number.negative = negative;
    return number;
}

int remainderBySmall(const BigNumber& x, int m)
{
    long long remainder = 0;
    for (long long power = wholeDigits(x) - 1; power >= 0; --power)
        remainder = (remainder * 10 + static_cast<long long>(digitAtPower(x, power))) % m;
    return static_cast<int>(remainder);
}

BigNumber correctedRemainder(const BigNumber& a, const BigNumber& b, BigNumber& q)
{
    const BigNumber divisor = magnitudeOf(b);
    BigNumber remainder = exactDifference(magnitudeOf(a), q.times(divisor));
    // An estimate that is too high leaves a negative remainder. Each step lowers q by one and adds
    // back one divisor.
    while (remainder.negative && !isZeroForm(remainder)) {
        q = exactDifference(q, g_one);
        remainder = exactSum(remainder, divisor);
    }
    while (compareMagnitudes(remainder, divisor) >= 0) {
        q = exactSum(q, g_one);
        remainder = exactDifference(remainder, divisor);
    }
    return remainder;
}
