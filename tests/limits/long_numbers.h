#pragma once

// Operands as long as the limits allow that cost no memory, and the search for the
// largest operand a check accepts. The limits tests use them, and so does the
// worst-case benchmark (bench/worst_case.cpp), which finds the operands it times.

#include <functional>

#include "number/big_number.h"

// A number of `length` digits whose first digit is `lead`, at `exponent`, followed by
// zeros and a last digit 1 (a single digit is `lead`). Only its first digits and its
// last are written: the digits between are allocated but never touched, so even 50
// million of them take no memory. The checks read no more than a few leading digits,
// and a refused command reads none.
BigNumber longNumber(int lead, long long length, long long exponent, bool negative = false);

// The one digit `digit` at the power of ten `exponent`.
BigNumber singleDigit(int digit, long long exponent);

// The largest x in [low, high] for which `accepted` holds, given that it holds for low
// and, above the boundary, for no x.
long long largestAccepted(long long low, long long high, const std::function<bool(long long)>& accepted);

