#pragma once

#include "number/big_number.h"

// Square and multiply, exact or with every step cut to a number of digits:
// the one power loop behind integerPower and behind the residuals of the
// Newton iterations, which need a power only to the digits they keep.

// A digit count that cuts nothing: every step keeps all its digits.
constexpr long long kAllDigits = 0;  // digits

// The number cut as cutToDigits cuts it to its first `count` significant
// digits, without a copy where nothing is cut: the number itself when it has no
// more than that many or count is kAllDigits, else its cut, made in `cut`.
const BigNumber& cutIfLonger(const BigNumber& number, long long count, BigNumber& cut);

// base^n for n >= 1, over the bits of n from the highest down: a square for
// every bit below the highest, and a product with the base for every one
// bit among them. Exact with kAllDigits, and then trimmed except for n = 1,
// which gives a copy of the base as it stands.
//
// With keptDigits >= 1 the base and every square and product longer than
// keptDigits significant digits are cut toward zero to their first
// keptDigits, and trimmed. Each cut loses less than 10^(1-keptDigits) of its
// value and keeps its sign, and the cuts together weigh at most 3n such
// losses (the base counts n times, the steps after bit j count 2^j times
// each), so the result has the sign of base^n and lies within
//     [(1 - 3n * 10^(1-keptDigits)) |base^n|, |base^n|]   in magnitude.
BigNumber cutPower(const BigNumber& base, unsigned int n, long long keptDigits);

// The residual of a Newton estimate, 1 - operand * estimate^order, with the power cut
// as cutPower does it to `digits` digits (kAllDigits: exact).
BigNumber residualFromPower(const BigNumber& operand, const BigNumber& estimate, unsigned int order,
                            long long digits);
