/*
 * Chooses how pi's decimals are computed: Gauss's arctangent sum with its scaled error bound below
 * kPiSplittingPlaces places, else the Chudnovsky splitting, and hands the choice to
 * constantDecimals.
 */
#include "generators/pi.h"

#include "generators/arctangent.h"
#include "generators/generators.h"
#include "generators/pi_chudnovsky.h"

namespace {

FixedPoint piSum()
{
    FixedPoint pi = arctanInverse(18).multipliedByInt(12);
    pi.add(arctanInverse(57).multipliedByInt(8));
    pi.subtract(arctanInverse(239).multipliedByInt(5));
    // The combination so far is pi/4; the exact product by 4 gives pi.
    return pi.multiplyByInt(4);
}

// The products by 12, 8, 5 and 4 are exact, so they scale the arctangents' errors.
long long piErrorBound()
{
    return 4 * (12 * arctanErrorBound(18) + 8 * arctanErrorBound(57) + 5 * arctanErrorBound(239));
}

}  // namespace

const SeriesConstant kPiSeries = {piSum, piErrorBound};

char* computePi(int places)
{
    const SeriesConstant& method = places < kPiSplittingPlaces ? kPiSeries : kPiChudnovsky;
    return constantDecimals(method, places, kGuardLimbs);
}
