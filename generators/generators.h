#pragma once

#include "number/big_number.h"

// pi and e to g_precision decimal places: "3." or "2." followed by exactly
// g_precision true decimals, cut (a negative g_precision acts as 0).
// The caller owns the returned buffer and releases it with delete[].
char* computePi();
char* computeE();

// An integer of g_precision pseudo-random digits, trimmed. The generator is
// seeded once per run with the time in seconds; later calls continue it.
BigNumber randomNumber();
