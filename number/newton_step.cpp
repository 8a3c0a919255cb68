#include "number/newton_step.h"

#include "number/division_by_int.h"
#include "number/newton_schedule.h"
#include "number/unit_steps.h"

namespace {

BigNumber factorFor(int k, bool isSquareRoot, long long targetDigits, long long precision)
{
    if (isSquareRoot) {
        return BigNumber(".5");
    }
    return reciprocalIteration(BigNumber(k), stepFactorPrecision(targetDigits, precision)).value;
}

}  // namespace

// An inexact c turns part of the convergence linear, gaining only about as
// many digits a pass as c has; so c carries at least half the target's
// digits, enough for the quadratic passes to reach the target. Up to a target
// of twice the precision g that is c = 1/k at g itself.
long long stepFactorPrecision(long long targetDigits, long long precision)
{
    const long long half = (targetDigits + 1) / 2;
    return precision > half ? precision : half;
}

NewtonStep::NewtonStep(int k, bool isSquareRoot, long long targetDigits, long long precision)
    : order(k),
      c(factorFor(k, isSquareRoot, targetDigits, precision)),
      excess(c.times(BigNumber(k)).minus(g_one)),
      dividesByOrder(c.length > kShortOperandDigits && k <= kLargestDivisor && excess.length <= kShortOperandDigits)
{
}

BigNumber NewtonStep::next(const BigNumber& y, const BigNumber& r) const
{
    return y.times(onePlus(factorTimes(r)));
}

// No digit of the division falls beyond dividedByInt's 1024 places: r*c
// times k ends at most log2(k) places above r*c itself.
BigNumber NewtonStep::factorTimes(const BigNumber& r) const
{
    if (dividesByOrder) {
        return r.plus(r.times(excess)).dividedByInt(order);
    }
    return c.times(r);
}
