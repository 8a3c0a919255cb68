#pragma once

#include "generators/constant_decimals.h"

// pi by Gauss's formula pi/4 = 12 arctan(1/18) + 8 arctan(1/57) - 5 arctan(1/239),
// to the current g_limbCount, with the bound on its error.
extern const SeriesConstant kPiSeries;
