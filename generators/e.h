#pragma once

#include "generators/constant_decimals.h"

// e by the series 1 + 1/1! + 1/2! + ..., to the current g_limbCount, with the
// bound on its error.
extern const SeriesConstant kESeries;
