#pragma once

// Helpers for the precision tests: numbers written and read straight from
// their fields (never through the code under test), MPFR and GMP references,
// the settings a test runs at; the seeded random source is the support library's.

#include <gmp.h>
#include <mpfr.h>

#include <string>

#include "number/big_number.h"
#include "precision/precision_scope.h"
#include "support/gmp_integer.h"
#include "support/random_source.h"

// A number from "[-]digits[.digits][e[-]exponent]", built field by field and
// trimmed. Negative exponents are allowed, unlike in typed text.
BigNumber decimal(const std::string& text);

// The fields as given: `digits` of '0'..'9', first digit at `exponent`; not trimmed.
BigNumber untrimmed(const std::string& digits, int exponent, bool negative = false);

// Every stored digit in plain notation, as the program writes it: no 0 in
// front of the point ("-.25", "1024", ".0012"), leading zero digits of an
// untrimmed number written out ("0.75").
std::string plainText(const BigNumber& number);

std::string repeated(char digit, int count);

// An owned MPFR value of a given precision in bits.
class Real {
public:
    explicit Real(mpfr_prec_t bits);
    ~Real();
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_ptr get() { return value; }

private:
    mpfr_t value;
};

// Bits that hold `digits` decimal digits with room to spare.
mpfr_prec_t bitsFor(long long digits);

// out = the number's value, rounded to out's precision.
void setReal(mpfr_ptr out, const BigNumber& number);

// Whether |computed - exact| <= 10^-digits * |exact| (both nonzero or both zero).
bool withinRelative(const BigNumber& computed, mpfr_ptr exact, int digits);


// The integer spelled by a number's digits, with its sign, and the power of
// ten of its last digit: value = integer x 10^scale.
long long setInteger(mpz_ptr out, const BigNumber& number);

// The decimal digits of a GMP integer times 10^scale, as a trimmed number's
// value would be written by plainText.
std::string plainText(const mpz_t integer, long long scale = 0);

// A random number of `length` digits (first and last nonzero), exponent and sign.
BigNumber randomOperand(int length, int exponent, bool negative);
