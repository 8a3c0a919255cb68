/*
 * Turns decimal text such as "-123.456" or "7e-31" into trimmed BigNumbers, prints BigNumbers and
 * scaled GMP integers as plain text, builds runs of one digit, and checks a computed value against
 * an MPFR value to a given number of relative digits.
 */
#include "precision_support.h"

#include <cstdlib>

BigNumber decimal(const std::string& text)
{
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    at += negative ? 1 : 0;
    std::string digits;
    // Stays -1 until a point is seen, so text without a point counts every digit as an integer
    // digit.
    int integerDigits = -1;
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] == '.') {
            integerDigits = static_cast<int>(digits.size());
        } else {
            digits += text[at];
        }
    }
    if (integerDigits < 0) {
        integerDigits = static_cast<int>(digits.size());
    }
    // Trace: "-123.456" gives digits 123456, integerDigits 3, exponent 2; "7e-31" gives shift -31
    // and exponent -31.
    const int shift = at < text.size() ? std::atoi(text.c_str() + at + 1) : 0;
    BigNumber number = untrimmed(digits, integerDigits - 1 + shift, negative);
    number.trim();
    return number;
}

std::string plainText(const BigNumber& number)
{
    return plainForm(Decimal{number.negative != 0, storedDigits(number), number.exponent});
}

std::string repeated(char digit, int count)
{
    return std::string(static_cast<size_t>(count), digit);
}

bool withinRelative(const BigNumber& computed, mpfr_ptr exact, int digits)
{
    const mpfr_prec_t bits = mpfr_get_prec(exact) + bitsFor(computed.length);
    Real value(bits);
    Real error(bits);
    Real bound(bits);
    setReal(value.get(), computed);
    // A zero exact value accepts only a zero result, which also keeps the division below off zero.
    if (mpfr_zero_p(exact)) {
        return mpfr_zero_p(value.get()) != 0;
    }
    mpfr_sub(error.get(), value.get(), exact, MPFR_RNDN);
    mpfr_div(error.get(), error.get(), exact, MPFR_RNDN);
    mpfr_abs(error.get(), error.get(), MPFR_RNDN);
    mpfr_set_si(bound.get(), 10, MPFR_RNDN);
    mpfr_pow_si(bound.get(), bound.get(), -digits, MPFR_RNDN);
    return mpfr_lessequal_p(error.get(), bound.get()) != 0;
}

std::string plainText(const mpz_t integer, long long scale)
{
    return plainForm(valueOf(integer, scale));
}
