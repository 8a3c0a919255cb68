#pragma once

#include "number/big_number.h"

// ln 2 and ln 10, each within a relative 10^-digits, from four arctangent-like
// series shared by both:
//     ln 2  = 144 atanh(1/251) + 54 atanh(1/449) - 38 atanh(1/4801) + 62 atanh(1/8749)
//     ln 10 = 478 atanh(1/251) + 180 atanh(1/449) - 126 atanh(1/4801) + 206 atanh(1/8749)
// (ln 10 is the sum of the ln 2 above and ln 5 = 334, 126, -88, 144 times the same four),
// each atanh(1/n) = sum_k 1 / ((2k + 1) n^(2k+1)) summed by binary splitting.
BigNumber ln2To(int digits);
BigNumber ln10To(int digits);
