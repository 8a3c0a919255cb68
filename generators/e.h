#pragma once

#include "generators/constant_decimals.h"

// e by the series 1 + 1/1! + 1/2! + ..., to the current g_limbCount, with the
// bound on its error.
extern const SeriesConstant kESeries;

// Places from which computeE sums kESplitting (e_splitting.h) instead.
// Measured (CPU time, medians): at 100 places the series takes 12 us and
// the splitting 14 to 20; at 200, 29 to 36 us both; at 250, 42 and 32; at
// 1000, 0.47 ms and 0.13.
constexpr int kESplittingPlaces = 200;  // places
