#pragma once

// Products of short operands digit by digit, exact in doubles without a check.

// Below this many digits in the shorter operand, a product digit by digit is exact
// (each sum stays below 81 x kSchoolbookDigits, far below 2^53) and cheap: the
// exact path's pieces end here. Products of numbers take this way only below a
// lower crossover, where it is also quicker than a transform (multiplication.cpp).
constexpr int kSchoolbookDigits = 64;  // digits

// The same contract as FftEngine::convolve, for operands of which the shorter has
// fewer than kSchoolbookDigits digits: the digits of the product of x and y read as
// integers, from its first nonzero digit on (one 0 for zero), in a new array of
// exactly `length` digits, owned by the caller.
double* schoolbookProduct(const double* x, int nx, const double* y, int ny, int& length);

// The digits of `count` integer sums, most significant first, carried into decimal
// digits from the first nonzero one on (one 0 if there is none), in an array of
// exactly `length` digits; `sums` is taken over or released. Every product that is
// put together from sums ends here: the schoolbook's and that of the pieces.
double* carriedDigits(double* sums, int count, int& length);
