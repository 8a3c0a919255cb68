#pragma once

#include "number/big_number.h"

// 1 - v and 1 + r by digit steps, the unit steps of the Newton iterations:
// BigNumber::subtractFromOne forms each residual 1 - v (defined here too),
// and onePlus the factor of each Newton step X + X*r = X*(1 + r), the same
// value as one product instead of a sum of two numbers of twice the
// estimate's length.

// 1 + r, exact. For 0 < |r| < 1 with a nonzero first digit (zeros at the end
// allowed, as a cut residual has them) one array of the result's own size
// from r's digits, trimmed; any other r through the general sum.
BigNumber onePlus(const BigNumber& r);
