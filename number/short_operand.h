#pragma once

#include "number/big_number.h"

// Exact products that take a short operand in one linear pass. When either
// operand's digits make a machine int (at most kShortOperandDigits of them),
// the other is multiplied by that int with multiplyByInt instead of a
// transform as long as both: the Newton iterations multiply by 2, 0.5 or 7
// at every pass, and powers of a short base multiply it in at every one bit.
// The results are those of times: the same value in the same trimmed form.

// Digits of an operand taken in by one int pass: nine digits stay below
// 10^9, inside the multiplier range of multiplyByInt.
constexpr int kShortOperandDigits = 9;  // digits

// a x b as a new number.
BigNumber productOf(const BigNumber& a, const BigNumber& b);

// number becomes number x factor; a short factor costs no copy of number.
void multiplyBy(BigNumber& number, const BigNumber& factor);
