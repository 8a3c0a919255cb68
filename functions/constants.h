#pragma once

#include "number/big_number.h"

// The constants pushed by their commands, correctly rounded to max(precision, 1)
// significant digits, ties to even.

// The golden ratio (1 + sqrt 5) / 2.
BigNumber goldenRatio(int precision);

// Catalan's constant G = 1 - 1/9 + 1/25 - 1/49 + ...
BigNumber catalanConstant(int precision);
