#pragma once

#include "generators/constant_decimals.h"

// pi by Gauss's formula pi/4 = 12 arctan(1/18) + 8 arctan(1/57) - 5 arctan(1/239),
// to the current g_limbCount, with the bound on its error.
extern const SeriesConstant kPiSeries;

// Places from which computePi sums kPiChudnovsky (pi_chudnovsky.h) instead.
// Measured (CPU time, medians): at 100 places the series takes 16 us and
// the splitting 44; at 200, 53 to 70 us both; at 250, 103 and 74; at 1000,
// 1.39 ms and 0.25.
constexpr int kPiSplittingPlaces = 200;  // places
