/*
 * Builds BigNumber values by writing their digit, exponent and sign fields directly, reads the
 * stored digits back as text, and turns a number into exact GMP integers and rationals or a
 * rounded MPFR real. Every conversion starts from storedDigits, so leading and trailing zeros stay
 * in the integer, and only the power it returns places the value.
 */
#include "support/number_fields.h"

#include "support/gmp_values.h"
#include "support/random_source.h"

BigNumber untrimmed(const std::string& digits, int exponent, bool negative)
{
    // Each character '0'..'9' becomes its digit value with no trimming, so zeros given at either
    // end stay stored.
    BigNumber number = BigNumber::ofLength(static_cast<int>(digits.size()), exponent);
    for (std::size_t i = 0; i < digits.size(); ++i)
        number.digits[i] = digits[i] - '0';
    number.negative = negative ? 1 : 0;
    return number;
}

BigNumber randomOperand(int length, int exponent, bool negative)
{
    return untrimmed(randomDigits(length), exponent, negative);
}

BigNumber randomNumber(int length, int exponent)
{
    const bool negative = randomInt(0, 1) == 1;
    return randomOperand(length, exponent, negative);
}

std::string storedDigits(const BigNumber& number)
{
    std::string digits(static_cast<std::size_t>(number.length), '0');
    for (int i = 0; i < number.length; ++i)
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + static_cast<int>(number.digits[i]));
    return digits;
}

bool sameNumber(const BigNumber& a, const BigNumber& b)
{
    // Signs are compared as zero or nonzero, so any nonzero negative field counts as negative.
    if (a.length != b.length || a.exponent != b.exponent || (a.negative != 0) != (b.negative != 0))
        return false;
    for (int i = 0; i < a.length; ++i)
        if (a.digits[i] != b.digits[i])
            return false;
    return true;
}

bool isTrimmed(const BigNumber& number)
{
    // Zero has one trimmed form only: a lone 0 digit with another exponent or a negative sign is
    // not trimmed.
    if (number.length == 1 && number.digits[0] == 0.0)
        return number.exponent == 0 && number.negative == 0;
    return number.length >= 1 && number.digits[0] != 0.0 && number.digits[number.length - 1] != 0.0;
}

long long setInteger(mpz_ptr out, const BigNumber& number)
{
    mpz_set_str(out, storedDigits(number).c_str(), 10);
    if (number.negative)
        mpz_neg(out, out);
    return lastPower(number);
}

void toRational(const BigNumber& number, mpq_ptr out)
{
    Integer scale;
    const long long power = setInteger(mpq_numref(out), number);
    // Digits 25 with a last power of -2 give 25 over 10^2, which canonicalizing reduces to 1/4. A
    // power of zero or more multiplies the numerator instead, over a denominator of 1.
    mpz_ui_pow_ui(scale.value, 10, static_cast<unsigned long>(power < 0 ? -power : power));
    if (power >= 0) {
        mpz_mul(mpq_numref(out), mpq_numref(out), scale.value);
        mpz_set_ui(mpq_denref(out), 1);
    } else {
        mpz_set(mpq_denref(out), scale.value);
    }
    mpq_canonicalize(out);
}

void setReal(mpfr_ptr out, const BigNumber& number)
{
    // The first digit sits at 10^exponent, so the mantissa after the point needs exponent + 1. For
    // example, digits 123 at exponent 2 become 0.123e3, that is 123.
    const std::string text = (number.negative ? "-0." : "0.") + storedDigits(number) + "e" +
                             std::to_string(static_cast<long long>(number.exponent) + 1);
    mpfr_set_str(out, text.c_str(), 10, MPFR_RNDN);
}
