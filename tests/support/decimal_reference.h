#pragma once

// A number's value as sign, digits and power of ten, read from its fields or from a
// GMP integer scaled by a power of ten: what the number tests compare.

#include <gmp.h>

#include <ostream>
#include <string>

#include "number/big_number.h"
#include "support/decimal.h"
#include "support/gmp_values.h"
#include "support/number_fields.h"
#include "support/random_source.h"

std::ostream& operator<<(std::ostream& out, const Decimal& value);

// The value a number's fields hold, leading and trailing zero digits dropped.
Decimal valueOf(const BigNumber& number);

// out = value of number / 10^scale, an integer; scale must not exceed the
// power of the number's last digit.
void scaledInteger(const BigNumber& number, long long scale, mpz_t out);

// The value integer x 10^scale.
Decimal valueOf(const mpz_t integer, long long scale);

// a x b, exact, worked out by GMP.
Decimal referenceProduct(const BigNumber& a, const BigNumber& b);

// `count` copies of one digit, the first at `exponent`.
BigNumber repeatedDigit(char digit, int count, int exponent);
