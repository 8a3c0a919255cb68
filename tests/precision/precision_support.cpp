#include "precision_support.h"

#include <cstring>

#include "number/settings.h"

BigNumber untrimmed(const std::string& digits, int exponent, bool negative)
{
    BigNumber number;
    delete[] number.digits;
    number.digits = new double[digits.size()];
    for (size_t i = 0; i < digits.size(); ++i) {
        number.digits[i] = digits[i] - '0';
    }
    number.length = static_cast<int>(digits.size());
    number.exponent = exponent;
    number.negative = negative ? 1 : 0;
    return number;
}

BigNumber decimal(const std::string& text)
{
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    at += negative ? 1 : 0;
    std::string digits;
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
    const int shift = at < text.size() ? std::atoi(text.c_str() + at + 1) : 0;
    BigNumber number = untrimmed(digits, integerDigits - 1 + shift, negative);
    number.trim();
    return number;
}

std::string plainText(const BigNumber& number)
{
    std::string text = number.negative ? "-" : "";
    std::string digits;
    for (int i = 0; i < number.length; ++i) {
        digits += static_cast<char>('0' + static_cast<int>(number.digits[i]));
    }
    const long long exponent = number.exponent;
    if (exponent < 0) {
        return text + "." + std::string(-exponent - 1, '0') + digits;
    }
    if (exponent + 1 >= number.length) {
        return text + digits + std::string(exponent + 1 - number.length, '0');
    }
    return text + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

std::string repeated(char digit, int count)
{
    return std::string(count, digit);
}

Real::Real(mpfr_prec_t bits)
{
    mpfr_init2(value, bits);
}

Real::~Real()
{
    mpfr_clear(value);
}

mpfr_prec_t bitsFor(long long digits)
{
    return static_cast<mpfr_prec_t>(static_cast<double>(digits) * 3.33) + 128;
}

void setReal(mpfr_ptr out, const BigNumber& number)
{
    std::string text = number.negative ? "-0." : "0.";
    for (int i = 0; i < number.length; ++i) {
        text += static_cast<char>('0' + static_cast<int>(number.digits[i]));
    }
    text += "e" + std::to_string(static_cast<long long>(number.exponent) + 1);
    mpfr_set_str(out, text.c_str(), 10, MPFR_RNDN);
}

bool withinRelative(const BigNumber& computed, mpfr_ptr exact, int digits)
{
    const mpfr_prec_t bits = mpfr_get_prec(exact) + bitsFor(computed.length);
    Real value(bits);
    Real error(bits);
    Real bound(bits);
    setReal(value.get(), computed);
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
    char* raw = mpz_get_str(nullptr, 10, integer);
    std::string digits = raw[0] == '-' ? raw + 1 : raw;
    const std::string sign = raw[0] == '-' ? "-" : "";
    void (*release)(void*, size_t);
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(raw, std::strlen(raw) + 1);
    if (digits == "0") {
        return "0";
    }
    if (scale >= 0) {
        return sign + digits + std::string(scale, '0');
    }
    const long long fraction = -scale;
    if (static_cast<long long>(digits.size()) <= fraction) {
        digits = std::string(fraction - digits.size(), '0') + digits;
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        return sign + "." + digits;
    }
    std::string whole = digits.substr(0, digits.size() - fraction);
    std::string part = digits.substr(digits.size() - fraction);
    while (!part.empty() && part.back() == '0') {
        part.pop_back();
    }
    return sign + whole + (part.empty() ? "" : "." + part);
}

BigNumber randomOperand(int length, int exponent, bool negative)
{
    std::string digits;
    for (int i = 0; i < length; ++i) {
        const bool edge = i == 0 || i == length - 1;
        digits += static_cast<char>('0' + randomInt(edge ? 1 : 0, 9));
    }
    return untrimmed(digits, exponent, negative);
}

long long setInteger(mpz_ptr out, const BigNumber& number)
{
    std::string digits;
    for (int i = 0; i < number.length; ++i) {
        digits += static_cast<char>('0' + static_cast<int>(number.digits[i]));
    }
    mpz_set_str(out, digits.c_str(), 10);
    if (number.negative) {
        mpz_neg(out, out);
    }
    return static_cast<long long>(number.exponent) - number.length + 1;
}
