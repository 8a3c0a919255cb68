#include "functions/logarithm.h"

#include <algorithm>

#include "functions/angle_burst.h"
#include "functions/enclosure_steps.h"
#include "functions/log_constants.h"
#include "number/exact_sum.h"

namespace {

// ln M = 2 atanh((M - 1) / (M + 1)), twice the hyperbolic angle of (M + 1) + i (M - 1),
// whose margin x - |y| = 2 min(M, 1) is at least 0.63: the angle within 10^errorPower,
// twice it within 10^(errorPower + 1).
Enclosure lnNear1(const BigNumber& m, long long places, const BigNumber& t)
{
    const Enclosure half = angleBurst(Geometry::Hyperbolic, exactSum(m, BigNumber(1)), t, places);
    return Enclosure{half.approximation.times(BigNumber(2)), half.errorPower + 1};
}

}  // namespace

Enclosure lnEnclosure(const BigNumber& x, int digits)
{
    long long e = leadingPower(x);
    if (log10Magnitude(x) - static_cast<double>(e) >= 0.5)
        ++e;
    BigNumber m(x);
    m.trim();
    m.exponent -= static_cast<int>(e);
    const BigNumber t = exactDifference(m, BigNumber(1));
    const long long tPower = leadingPower(t);
    if (e == 0 && tPower <= -(static_cast<long long>(digits) + 2)) {
        // |ln(1 + t) - t| <= 0.51 t^2 < 10^(2 tPower + 2).
        return Enclosure{cutToDigits(t, digits + 2), 2 * tPower + 2};
    }
    // |ln M| >= |t| / 3.2 >= 10^(tPower - 1) for M in [10^-0.5, 10^0.5); with e != 0,
    // |ln x| >= ln 10 - 1.16 > 1.
    const long long places = digits + 2 + (e == 0 ? std::max(0LL, 1 - tPower) : 0);
    Enclosure near1 = lnNear1(m, places, t);
    if (e == 0)
        return near1;
    // ln 10 within a relative 10^-(digits + 3 + de): e ln 10 off by less than
    // 2.31 x 10^-(digits + 3), below 10^-(digits + 2).
    int eDigits = 0;
    for (long long rest = e < 0 ? -e : e; rest > 0; rest /= 10)
        ++eDigits;
    BigNumber shift = ln10To(digits + 3 + eDigits);
    shift.multiplyByInt(static_cast<int>(e < 0 ? -e : e));
    shift.negative = e < 0;
    const long long errorPower = std::max(near1.errorPower, -(static_cast<long long>(digits) + 2)) + 1;
    return Enclosure{exactSum(near1.approximation, shift), errorPower};
}
