#include "functions/logarithm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "functions/enclosure_steps.h"
#include "functions/exponential.h"
#include "functions/log_constants.h"
#include "number/exact_sum.h"
#include "number/work_context.h"

namespace {

// Decimals of the double start of Newton's iteration: ln M within about 10^-15.
constexpr int kStartPlaces = 15;  // digits
// Correct places after the point that the double start gives for sure.
constexpr long long kStartCorrectPlaces = 12;  // digits
// Below this power of ten of t = M - 1 the start is t - t^2 / 2 rather than a double.
constexpr long long kCloseToOnePower = -4;

// A bound on log10(a + b), from log10 a and log10 b.
double log10OfSum(double a, double b)
{
    return std::max(a, b) + std::log10(2.0);
}

struct NewtonPass {
    BigNumber y;
    long long errorPower;  // |y - ln M| <= 10^errorPower
};

// One pass at `places` places after the point: z = M e^-y within a relative
// rho <= 2.2 x 10^-(places + 3) (e^-y within 10^-(places + 3), M cut to
// places + 4 digits, the product cut to places + 5), and y' = y + (z - 1) cut
// after 10^-(places + 3). With d = M e^-y - 1, ln M = y + ln(1 + d) and
// |ln(1 + d) - d| <= 0.56 d^2 for |d| <= 0.1, so
//     |y' - ln M| <= 0.56 (|z - 1| + 2 rho)^2 + 2 rho + 10^-(places + 3),
// a bound read off the pass itself.
NewtonPass newtonPass(const BigNumber& m, const BigNumber& y, long long places)
{
    const int digits = static_cast<int>(places);
    BigNumber minusY(y);
    minusY.negative = !minusY.negative && !isZeroForm(minusY);
    const BigNumber z = cutToDigits(cutToDigits(m, digits + 4).times(expTo(minusY, digits + 3)), digits + 5);
    const BigNumber step = exactDifference(z, BigNumber(1));
    const BigNumber next = cutAtPower(exactSum(y, step), -(places + 3));
    const double rhoLog = std::log10(2.2) - static_cast<double>(places + 3);
    const double stepLog = isZeroForm(step) ? rhoLog : log10Magnitude(step);
    const double dLog = log10OfSum(stepLog, rhoLog + std::log10(2.0));
    const double errorLog = log10OfSum(log10OfSum(std::log10(0.56) + 2.0 * dLog, rhoLog + std::log10(2.0)),
                                       -static_cast<double>(places + 3));
    return NewtonPass{next, static_cast<long long>(std::ceil(errorLog))};
}

// ln M within 10^-places (about), for M in [10^-0.5, 10^0.5) and M != 1.
NewtonPass lnNear1(const BigNumber& m, long long places, const BigNumber& t)
{
    BigNumber y;
    long long correct = kStartCorrectPlaces;
    const long long tPower = leadingPower(t);
    if (tPower < kCloseToOnePower) {
        // ln(1 + t) = t - t^2/2 + t^3/3 - ...: off by less than |t|^3 / 2.9 < 10^(3 tPower + 3).
        const BigNumber shortT = cutToDigits(t, kStartPlaces);
        y = cutToDigits(exactDifference(shortT, shortT.square().dividedByInt(2)), kStartPlaces);
        correct = -3 * tPower - 4;
    } else {
        y = decimalOfDouble(std::log(magnitudeAsDouble(m)), kStartPlaces);
    }
    std::vector<long long> schedule{places};
    while (schedule.back() > 2 * correct - 2)
        schedule.push_back((schedule.back() + 1) / 2 + 1);
    std::reverse(schedule.begin(), schedule.end());
    double total = 0;
    for (long long p : schedule)
        total += static_cast<double>(p);
    NewtonPass pass{y, -correct};
    double done = 0;
    for (long long p : schedule) {
        const ProgressPart part(static_cast<long long>(done), static_cast<long long>(done + static_cast<double>(p)),
                                static_cast<long long>(total));
        pass = newtonPass(m, pass.y, p);
        done += static_cast<double>(p);
    }
    return pass;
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
    NewtonPass pass = lnNear1(m, places, t);
    if (e == 0)
        return Enclosure{std::move(pass.y), pass.errorPower};
    // ln 10 within a relative 10^-(digits + 3 + de): e ln 10 off by less than
    // 2.31 x 10^-(digits + 3), below 10^-(digits + 2).
    int eDigits = 0;
    for (long long rest = e < 0 ? -e : e; rest > 0; rest /= 10)
        ++eDigits;
    BigNumber shift = ln10To(digits + 3 + eDigits);
    shift.multiplyByInt(static_cast<int>(e < 0 ? -e : e));
    shift.negative = e < 0;
    const long long errorPower = std::max(pass.errorPower, -(static_cast<long long>(digits) + 2)) + 1;
    return Enclosure{exactSum(pass.y, shift), errorPower};
}
