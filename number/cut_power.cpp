#include "number/cut_power.h"

#include "fft/cancellation.h"

#include <utility>

namespace {

unsigned int highestBit(unsigned int n)
{
    unsigned int bit = 1u;
    while (n / bit >= 2u) {
        bit <<= 1;
    }
    return bit;
}

}  // namespace

const BigNumber& cutIfLonger(const BigNumber& number, long long count, BigNumber& cut)
{
    if (count == kAllDigits || number.length - leadingZeroDigits(number) <= count) {
        return number;
    }
    cut = cutToDigits(number, static_cast<int>(count));
    return cut;
}

namespace {

// The number's own array cut, where it holds more than `count` digits.
void keepLeadingDigits(BigNumber& number, long long count)
{
    if (count != kAllDigits && number.length > count) {
        number = cutToDigits(std::move(number), static_cast<int>(count));
    }
}

// factor^n for n >= 2 from the highest bit down, each step cut as cutPower
// says. assign takes the new value by value, so each step's result moves
// into `power` without a copy.
BigNumber cutPowerOfFactor(const BigNumber& factor, unsigned int n, long long keptDigits)
{
    unsigned int bit = highestBit(n) >> 1;
    BigNumber power = factor.square();
    keepLeadingDigits(power, keptDigits);
    for (;;) {
        throwIfCancelled();
        if (n & bit) {
            power.multiply(factor);
            keepLeadingDigits(power, keptDigits);
        }
        bit >>= 1;
        if (bit == 0u) {
            return power;
        }
        power.assign(power.square());
        keepLeadingDigits(power, keptDigits);
    }
}

}  // namespace

BigNumber cutPower(const BigNumber& base, unsigned int n, long long keptDigits)
{
    BigNumber cutBase;
    const BigNumber& factor = cutIfLonger(base, keptDigits, cutBase);
    if (n == 1u) {
        return factor;
    }
    return cutPowerOfFactor(factor, n, keptDigits);
}

BigNumber residualFromPower(const BigNumber& operand, const BigNumber& estimate, unsigned int order,
                            long long digits)
{
    BigNumber residual = cutPower(estimate, order, digits);
    residual.multiply(operand);
    residual.subtractFromOne();
    return residual;
}
