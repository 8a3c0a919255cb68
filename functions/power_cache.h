#pragma once

#include <map>

#include "number/big_number.h"

// base^length for the lengths of the ranges of a binary splitting whose every
// term multiplies by the same base: a halving tree has at most two lengths a
// level, so each power is made once, from two halves.
class PowerCache {
public:
    explicit PowerCache(const BigNumber& base);
    const BigNumber& of(int length);

private:
    std::map<int, BigNumber> powers;
};
