#pragma once

#include "number/big_number.h"

// Newton iterations to a relative precision: a given number of correct digits,
// whatever the operand's length (the constants' final quotient and root). Unlike
// the operators' reciprocal and roots (newton_schedule.h), whose target P grows
// with the operand's length, these work to the precision fixed by the caller and
// double it each pass, so their cost is a few products at the final length.

// For a trimmed a > 0: an x > 0 of at most digits + 2 digits with
//     |1 - a x| <= 10^-digits.
BigNumber reciprocalTo(const BigNumber& a, int digits);

// For trimmed n > 0 and d > 0: a q of at most digits + 2 digits with
//     |q - n/d| <= 10^-digits n/d,
// from 1/d to half the digits and one correction of the quotient itself,
// which saves the reciprocal's last pass and the full-length product n x (1/d).
BigNumber quotientTo(const BigNumber& n, const BigNumber& d, int digits);

// For an int c > 0: a y > 0 of at most digits + 2 digits with
//     |1 - c y^2| <= 10^-digits,
// so sqrt(c) is c y within a relative 10^-digits.
BigNumber inverseSquareRootTo(int c, int digits);
