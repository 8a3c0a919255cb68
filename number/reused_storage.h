#pragma once

#include "number/big_number.h"

// trim, without a new array: the digits move to the front of their own, which
// may then hold more elements than `length`. A fresh array of a million
// digits costs about as much to fill the first time (the system hands out its
// pages one fault at a time) as the product that fills it, so the steps that
// are about to drop a number's array reuse it instead.
// The number's array must hold at least one element.
void trimInPlace(BigNumber& number);
