#pragma once

#include "number/big_number.h"

// sin r and cos r together, for |r| < 1, to a number of places after the point.
struct SineCosine {
    BigNumber sine;
    BigNumber cosine;
    long long errorUnits;  // each within errorUnits x 10^-places of its value
};

// By the bit-burst: r is cut into pieces r_0 + r_1 + ..., the digits between the places
// 16 x 2^(j-1) and 16 x 2^j, each piece's exp(i r_j) summed by binary splitting of its
// Taylor series (the terms of a piece of m digits shrink by 10^-m each, so the series
// of every piece costs about the same), and the pieces joined by the addition formulas.
SineCosine sineCosine(const BigNumber& r, long long places);
