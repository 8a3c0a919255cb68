#include "number/cut_power.h"

#include <cstring>

#include "fft/cancellation.h"
#include "number/short_operand.h"

namespace {

unsigned int highestBit(unsigned int n)
{
    unsigned int bit = 1u;
    while (n / bit >= 2u) {
        bit <<= 1;
    }
    return bit;
}

int firstNonzero(const BigNumber& number)
{
    int lead = 0;
    while (lead < number.length && number.digits[lead] == 0.0) {
        ++lead;
    }
    return lead;
}

// digits[first .. end) as a number whose first digit stands at `exponent`.
BigNumber digitRun(const BigNumber& number, int first, int end, int exponent)
{
    BigNumber run;
    double* fresh = new double[end - first];
    delete[] run.digits;
    run.digits = fresh;
    std::memcpy(run.digits, number.digits + first, sizeof(double) * (end - first));
    run.length = end - first;
    run.exponent = exponent;
    run.negative = number.negative;
    return run;
}

// The number cut toward zero to its first `count` significant digits
// (count >= 1), trimmed: a copy of the digits kept only. A number with no
// more than that many, or a count of kAllDigits, is copied as it stands.
BigNumber leadingDigits(const BigNumber& number, long long count)
{
    const int lead = firstNonzero(number);
    if (count == kAllDigits || number.length - lead <= count) {
        return number;
    }
    int end = static_cast<int>(lead + count);
    while (number.digits[end - 1] == 0.0) {
        --end;  // the cut may leave zeros at the end; the first digit is not one
    }
    return digitRun(number, lead, end, number.exponent - lead);
}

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
            power.assign(productOf(power, factor));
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
