#pragma once

#include <cstdint>
#include <vector>

#include "number/big_number.h"

// A non-negative integer in base 10^9 limbs, for the running products and
// sums of the few hundred terms at a leaf of binary splitting. There a term
// costs one pass of word products over a few dozen limbs, where a BigNumber
// would take a transform or a new digit array per step.
class LeafInteger {
public:
    explicit LeafInteger(std::uint32_t value);

    // x factor, exact, for 0 < factor < 10^18: one pass, two word products a limb.
    LeafInteger& multiplyBy(std::uint64_t factor);
    LeafInteger& add(const LeafInteger& other);
    // this - other, exact, for other <= this.
    LeafInteger& subtract(const LeafInteger& other);

    bool isZero() const;
    bool isLessThan(const LeafInteger& other) const;

    // The value as a trimmed BigNumber, negated when `negative` is set (zero
    // stays the zero form).
    BigNumber toBigNumber(bool negative) const;

private:
    LeafInteger& multiplyByWord(std::uint64_t factor);  // 0 < factor < 10^9

    std::vector<std::uint32_t> limbs;  // least significant first; no zero limb at the top
};
