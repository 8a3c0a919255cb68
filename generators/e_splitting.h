#pragma once

#include "generators/constant_decimals.h"

// e by the series of 1/k!, summed by binary splitting, to the current
// g_limbCount, with the bound on its error: the quasi-linear method for long
// texts.
extern const SeriesConstant kESplitting;
