// The engine's global objects live in this one file so that they are built in
// this order (the order of definition within a file) and destroyed in the
// reverse order: g_zero, g_one, then g_fft. Across files the order would be
// left open (fft/README.md says why g_fft is not defined there).
#include "number/engine_globals.h"

#include "number/big_number.h"

const BigNumber g_zero;
const BigNumber g_one(1);
FftEngine g_fft(kStartPoints);
