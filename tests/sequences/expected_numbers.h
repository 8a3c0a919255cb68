#pragma once

#include <string>

#include "number/big_number.h"

// What a random sequence expects of the numbers on the stack and in the data list.

// A number as the sequence knows it, and where it came from: the limits it must keep
// depend on that.
struct ExpectedNumber {
    BigNumber value;
    // An exact sum ("+", "-", "Sum") keeps the leading and trailing zeros of its
    // aligned operands, and so does whatever passes it on unchanged.
    bool mayBeUntrimmed = false;
    // Typed numbers may carry any exponent of the int range; results stay within
    // kMaxExponent, which the commands check before they start.
    bool typed = false;
};

// Why `number` is not a number the program should hold with the origin `expected`
// records, or empty: digits 0..9 and at most kMaxDigits of them, the exponent within
// the limits, no negative zero, and the trimmed form unless it may be untrimmed.
std::string numberFault(const BigNumber& number, const ExpectedNumber& expected);

// What "Enter" makes of a typed text, from an independent reading of number text: the
// text must follow the grammar, and its "e" part and the exponent of its first
// nonzero digit must fit an int. Returns whether it is accepted; `value` gets the
// number when it is.
bool readTypedNumber(const std::string& text, BigNumber& value);
