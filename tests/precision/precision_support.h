#pragma once

// Helpers for the precision tests: numbers written as text and read back from
// their fields (never through the code under test), the MPFR bound of a computed
// value and the settings a test runs at. The conversions to GMP and MPFR and the
// seeded random source are the support library's.

#include <gmp.h>
#include <mpfr.h>

#include <string>

#include "number/big_number.h"
#include "precision/precision_scope.h"
#include "support/decimal_reference.h"
#include "support/gmp_values.h"
#include "support/number_fields.h"
#include "support/random_source.h"

// A number from "[-]digits[.digits][e[-]exponent]", built field by field and
// trimmed. Negative exponents are allowed, unlike in typed text.
BigNumber decimal(const std::string& text);

// Every stored digit in plain notation, as the program writes it: no 0 in
// front of the point ("-.25", "1024", ".0012"), leading zero digits of an
// untrimmed number written out ("0.75").
std::string plainText(const BigNumber& number);

std::string repeated(char digit, int count);

// Whether |computed - exact| <= 10^-digits * |exact| (both nonzero or both zero).
bool withinRelative(const BigNumber& computed, mpfr_ptr exact, int digits);

// The decimal digits of a GMP integer times 10^scale, as a trimmed number's
// value would be written by plainText.
std::string plainText(const mpz_t integer, long long scale = 0);
