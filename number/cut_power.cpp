#include "number/cut_power.h"

#include "fft/cancellation.h"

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

BigNumber leadingDigits(const BigNumber& number, long long count)
{
    if (count == kAllDigits || number.length - leadingZeroDigits(number) <= count) {
        return number;
    }
    return cutToDigits(number, static_cast<int>(count));
}

namespace {

void keepLeadingDigits(BigNumber& number, long long count)
{
    if (count != kAllDigits && number.length > count) {
        number.assign(leadingDigits(number, count));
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
    if (n == 1u) {
        return leadingDigits(base, keptDigits);
    }
    return cutPowerOfFactor(leadingDigits(base, keptDigits), n, keptDigits);
}

BigNumber residualFromPower(const BigNumber& operand, const BigNumber& estimate, unsigned int order,
                            long long digits)
{
    BigNumber residual = cutPower(estimate, order, digits);
    residual.multiply(operand);
    residual.subtractFromOne();
    return residual;
}
