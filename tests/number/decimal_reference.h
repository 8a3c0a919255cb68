#pragma once

// Independent references for the number tests: numbers read straight from
// their fields (never through the code under test) and GMP integers scaled
// by powers of ten.

#include <gmp.h>

#include <ostream>
#include <string>

#include "number/big_number.h"
#include "support/gmp_integer.h"
#include "support/random_source.h"

// A value as sign, digits without leading or trailing zeros, and the power of
// ten of the first digit; zero is digits "0", exponent 0, not negative.
struct Decimal {
    bool negative;
    std::string digits;
    long long exponent;
    bool operator==(const Decimal& other) const
    {
        return negative == other.negative && digits == other.digits && exponent == other.exponent;
    }
};
std::ostream& operator<<(std::ostream& out, const Decimal& value);

// The value a number's fields hold, leading and trailing zero digits dropped.
Decimal valueOf(const BigNumber& number);

// The fields exactly as given: `digits` of "0".."9", first digit at `exponent`.
BigNumber numberOf(const std::string& digits, int exponent, bool negative = false);

// The digit characters of a number's first `length` digits, as they are stored.
std::string storedDigits(const BigNumber& number);

// out = value of number / 10^scale, an integer; scale must not exceed the
// power of the number's last digit.
void scaledInteger(const BigNumber& number, long long scale, mpz_t out);

// The value integer x 10^scale.
Decimal valueOf(const mpz_t integer, long long scale);

// Power of ten of a number's last digit.
long long lastPower(const BigNumber& number);

// a x b, exact, worked out by GMP.
Decimal referenceProduct(const BigNumber& a, const BigNumber& b);

// A random trimmed number of `count` digits, random sign, first digit at `exponent`.
BigNumber randomNumber(int count, int exponent);

// `count` copies of one digit, the first at `exponent`.
BigNumber repeatedDigit(char digit, int count, int exponent);
