#pragma once

#include "number/big_number.h"
#include "number/reused_storage.h"

// Steps on a BigNumber's digit array that the generators take in place. A
// fresh array of a million digits costs about as much to fill the first
// time (the system hands out its pages one fault at a time) as the product
// that fills it; so where a number is about to be dropped, its array is
// reused or passed on instead of copied. An array may then hold more
// elements than `length`, which is all that counts.

// Moves source's digits into target, and target's into source.
void handOver(BigNumber& target, BigNumber&& source);

// The number's digits in a new value, the number left zero: passed straight
// on as a by-value operand (times takes its operand so), it is not copied.
BigNumber released(BigNumber& number);

// x cut (toward zero) to its first `digits` significant digits (digits >= 1),
// trimmed: |x - result| < 10^(1 - digits) |x|. Leading zero digits are not
// counted. The first form copies only the digits kept; the second cuts x's
// own array.
BigNumber cutToDigits(const BigNumber& x, int digits);
BigNumber cutToDigits(BigNumber&& x, int digits);
