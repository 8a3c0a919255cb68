#include "generators/split_constant.h"

namespace {

constexpr int kWorkingGuardDigits = 3;  // digits beyond the last limb's

// The decimal digit of `value` at the power 10^power; 0 outside its digits.
int digitAt(const BigNumber& value, long long power)
{
    const long long index = static_cast<long long>(value.exponent) - power;
    return index >= 0 && index < value.length ? static_cast<int>(value.digits[index]) : 0;
}

}  // namespace

int workingDigits()
{
    return kLimbDigits * (g_limbCount - 1) + kWorkingGuardDigits;
}

FixedPoint fixedPointOf(const BigNumber& value)
{
    FixedPoint fixed(0);
    for (int power = kLimbDigits - 1; power >= 0; --power) {
        fixed.limbs[0] = fixed.limbs[0] * 10 + digitAt(value, power);
    }
    for (int i = 1; i < g_limbCount; ++i) {
        int limb = 0;
        for (int j = 1; j <= kLimbDigits; ++j) {
            limb = limb * 10 + digitAt(value, -static_cast<long long>(kLimbDigits) * (i - 1) - j);
        }
        fixed.limbs[i] = limb;
    }
    return fixed;
}

long long splittingErrorBound()
{
    return 2;
}
