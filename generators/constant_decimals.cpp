#include "generators/constant_decimals.h"

namespace {

constexpr int kDigitScale[kLimbDigits + 1] = {1, 10, 100, 1000, 10000};

// The value of `count` units of the last limb.
FixedPoint lastLimbUnits(long long count)
{
    FixedPoint units(0);
    for (int i = g_limbCount - 1; i > 0; --i) {
        units.limbs[i] = static_cast<int>(count % kLimbBase);
        count /= kLimbBase;
    }
    units.limbs[0] = static_cast<int>(count);
    return units;
}

// True when a and b agree in limb 0 and in their first `places` decimals.
bool sameCut(const FixedPoint& a, const FixedPoint& b, int places)
{
    int wholeLimbs = places / kLimbDigits;
    for (int i = 0; i <= wholeLimbs; ++i) {
        if (a.limbs[i] != b.limbs[i]) {
            return false;
        }
    }
    int partialDigits = places % kLimbDigits;  // leading digits of the next limb
    if (partialDigits == 0) {
        return true;
    }
    int scale = kDigitScale[kLimbDigits - partialDigits];
    return a.limbs[wholeLimbs + 1] / scale == b.limbs[wholeLimbs + 1] / scale;
}

// The constant lies strictly between value - bound and value + bound; when
// both ends cut to the same decimals, so does the constant.
bool cutIsDecided(const FixedPoint& value, long long bound, int places)
{
    FixedPoint low = value;
    low.subtract(lastLimbUnits(bound));
    FixedPoint high = value;
    high.add(lastLimbUnits(bound));
    return sameCut(low, high, places);
}

char* cutText(const FixedPoint& value, int places)
{
    char* text = new char[places + 3];
    text[0] = static_cast<char>('0' + value.limbs[0]);
    text[1] = '.';
    for (int i = 0; i < places; ++i) {
        int limb = value.limbs[1 + i / kLimbDigits];
        int scale = kDigitScale[kLimbDigits - 1 - i % kLimbDigits];
        text[2 + i] = static_cast<char>('0' + limb / scale % 10);
    }
    text[places + 2] = '\0';
    return text;
}

// One summation with guardLimbs beyond the decimals: the text when the cut is
// decided, else null. Every FixedPoint of the attempt is gone when it returns,
// so the next attempt may change g_limbCount.
char* attemptCut(const SeriesConstant& constant, int places, int guardLimbs)
{
    int decimalLimbs = (places + kLimbDigits - 1) / kLimbDigits;
    g_limbCount = 1 + decimalLimbs + guardLimbs;
    FixedPoint value = constant.sum();
    return cutIsDecided(value, constant.errorBound(), places) ? cutText(value, places) : nullptr;
}

}  // namespace

char* constantDecimals(const SeriesConstant& constant, int places, int firstGuardLimbs)
{
    for (int guardLimbs = firstGuardLimbs;; guardLimbs *= 2) {
        if (char* text = attemptCut(constant, places, guardLimbs)) {
            return text;
        }
    }
}
