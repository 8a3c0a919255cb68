#pragma once

#include <vector>

#include "number/big_number.h"

// The exact product of a list of machine ints, each from 1 to 2^31 - 1; an
// empty list gives 1. Consecutive factors are first packed into words whose
// product stays below 2^31, so that one multiplyByInt pass takes several
// small factors at once; runs of up to kLeafWords words are multiplied one
// word at a time, and longer runs are halved so that the large products meet
// operands of like size.
BigNumber productOfFactors(const std::vector<int>& factors);
