#pragma once

#include "number/big_number.h"

// pi and e to `places` decimal places (0 or more): "3." or "2." followed by
// exactly that many true decimals, cut.
// The caller owns the returned buffer and releases it with delete[].
char* computePi(int places);
char* computeE(int places);

// An integer of `digitCount` pseudo-random digits (0 or more; 0 gives 0),
// trimmed. The generator is seeded once per run with the time in seconds;
// later calls continue it.
BigNumber randomNumber(int digitCount);
