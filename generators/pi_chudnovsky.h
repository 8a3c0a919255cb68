#pragma once

#include "generators/binary_splitting.h"
#include "generators/constant_decimals.h"

// pi by the Chudnovskys' series, summed by binary splitting, to the current
// g_limbCount, with the bound on its error: the quasi-linear method for long
// texts.
extern const SeriesConstant kPiChudnovsky;

// The series' terms, as the binary splitting reads them, and how many of them a sum
// to `digits` significant digits takes.
extern const SplitSeries kChudnovskySeries;
int chudnovskyTermCount(int digits);
