/*
 * Turns constants computed to workingDigits significant digits into FixedPoint limbs, with the
 * error bound constantDecimals needs.
 */
#include "generators/split_constant.h"

namespace {

constexpr int kWorkingGuardDigits = 3;  // digits beyond the last limb's

}  // namespace

int workingDigits()
{
    return kLimbDigits * (g_limbCount - 1) + kWorkingGuardDigits;
}

FixedPoint fixedPointOf(const BigNumber& value)
{
    FixedPoint fixed(0);
    // Limb 0 reads the powers kLimbDigits - 1 down to 0, the integer part; digits the value lacks
    // read as 0.
    for (int power = kLimbDigits - 1; power >= 0; --power) {
        fixed.limbs[0] = fixed.limbs[0] * 10 + static_cast<int>(digitAtPower(value, power));
    }
    for (int i = 1; i < g_limbCount; ++i) {
        int limb = 0;
        for (int j = 1; j <= kLimbDigits; ++j) {
            // Limb i holds the fractional digits kLimbDigits (i - 1) + 1 through kLimbDigits i
            // after the point, cut rather than rounded.
            limb = limb * 10 + static_cast<int>(digitAtPower(value, -static_cast<long long>(kLimbDigits) * (i - 1) - j));
        }
        fixed.limbs[i] = limb;
    }
    return fixed;
}

long long splittingErrorBound()
{
    return 2;
}
