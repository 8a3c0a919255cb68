/*
 * Checks that a number held on the stack or in the data list is well formed for where it came
 * from, and reads typed text into a number without going through the engine's own text path.
 * numberFault tests length, then each digit, then sign, trimming and exponent, and returns the
 * first fault as a message, or an empty string when there is none. readTypedNumber builds its
 * result from readText's digits through untrimmed.
 */
#include "sequences/expected_numbers.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "fuzz/text_reference.h"
#include "number/result_size.h"
#include "support/number_fields.h"

namespace {

bool hasNonzeroDigit(const BigNumber& number)
{
    for (int i = 0; i < number.length; ++i)
        if (number.digits[i] != 0.0)
            return true;
    return false;
}

std::string badDigit(const BigNumber& number)
{
    for (int i = 0; i < number.length; ++i) {
        const double digit = number.digits[i];
        // Written as a negated range test so that a NaN digit, which fails every comparison, is
        // reported too; the floor test rejects fractions such as 3.5.
        if (!(digit >= 0.0 && digit <= 9.0 && std::floor(digit) == digit))
            return "digit " + std::to_string(i) + " is " + std::to_string(digit);
    }
    return "";
}

// The number a reading gives, built digit by digit: never through the engine's text path.
BigNumber numberOf(const Decimal& value)
{
    return untrimmed(value.digits, static_cast<int>(value.exponent), value.negative);
}

}  // namespace

std::string numberFault(const BigNumber& number, const ExpectedNumber& expected)
{
    // The length is checked first, so the digit loops that follow read only 1..kMaxDigits entries.
    if (number.length < 1 || number.length > kMaxDigits)
        return "length " + std::to_string(number.length);
    const std::string digit = badDigit(number);
    if (!digit.empty())
        return digit;
    if (number.negative && !hasNonzeroDigit(number))
        return "a negative zero";
    if (!expected.mayBeUntrimmed && !isTrimmed(number))
        return "not trimmed";
    // Typed numbers are exempt, since they may carry any int exponent.
    if (!expected.typed && std::llabs(number.exponent) > kMaxExponent)
        return "exponent " + std::to_string(number.exponent) + " beyond the limit";
    return "";
}

bool readTypedNumber(const std::string& text, BigNumber& value)
{
    const TextReading reading = readText(text, false);
    // Both the "e" part and the exponent must fit an int before the narrowing cast in numberOf.
    if (!reading.grammatical || reading.exponentPart > INT_MAX || reading.value.exponent > INT_MAX)
        return false;
    value = numberOf(reading.value);
    return true;
}
