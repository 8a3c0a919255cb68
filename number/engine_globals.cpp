// The engine's global objects live in this one file so that they are built in
// this order (the order of definition within a file) and destroyed in the
// reverse order: g_zero, g_one, then g_fft.
#include "fft/fft_engine.h"
#include "number/big_number.h"

const BigNumber g_zero;
const BigNumber g_one(1);
FftEngine g_fft(kStartPoints);
