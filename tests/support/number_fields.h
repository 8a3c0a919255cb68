#pragma once

// Numbers written and read straight from their fields, never through the code under
// test, and their exact values as GMP integers and rationals and MPFR reals: the one
// way every test program goes between a BigNumber and its references.

#include <gmp.h>
#include <mpfr.h>

#include <string>

#include "number/big_number.h"

// The fields as given: `digits` of '0'..'9', the first at the power `exponent`; not trimmed.
BigNumber untrimmed(const std::string& digits, int exponent, bool negative = false);

// A random number of `length` digits, the first and the last nonzero (randomDigits).
BigNumber randomOperand(int length, int exponent, bool negative);

// The same with a random sign.
BigNumber randomNumber(int length, int exponent);

// The digit characters of every stored digit, leading and trailing zeros included.
std::string storedDigits(const BigNumber& number);

// Same sign, length, exponent and stored digits.
bool sameNumber(const BigNumber& a, const BigNumber& b);

// Whether a number is in the trimmed form: first and last digit nonzero, or the one
// zero form (the digit 0 at the power 0, not negative).
bool isTrimmed(const BigNumber& number);

// out = the integer the stored digits spell, with the number's sign; returns the power
// of ten of the last digit, so that the value is out x 10^(what it returns).
long long setInteger(mpz_ptr out, const BigNumber& number);

// out = the number's exact value.
void toRational(const BigNumber& number, mpq_ptr out);

// out = the number's value, rounded to out's precision.
void setReal(mpfr_ptr out, const BigNumber& number);
