#pragma once

#include "fft/fft_engine.h"

// The one convolution engine of every product of the program. It is defined with
// g_zero and g_one (engine_globals.cpp), so that the three are built in one order.
extern FftEngine g_fft;
