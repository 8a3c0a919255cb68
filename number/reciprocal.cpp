#include <cstdlib>

#include "number/work_context.h"
#include "number/big_number.h"
#include "number/close_inverse_root.h"
#include "number/newton_schedule.h"
#include "number/newton_shortcut.h"
#include "number/newton_start.h"
#include "number/unit_steps.h"

// For a != 0 with n digits and exponent e, and P = g + n + |e| + 1 for the
// precision g asked for:
//     |1 - a*X| < 10^-P before the final rounding (or a*X = 1 exactly),
// and X rounded half up to P - 1 significant digits, so
//     |X - 1/a| < 0.52 * 10^(2-P) * |1/a| <= 10^-g * |1/a|     (P - 2 >= g).
// Newton's step X + X*(1 - a*X) doubles the correct digits of each pass from
// the ten of the start; since a*X never exceeds 1 by more than the start's
// rounding, every residual lies in subtractFromOne's range. The step is
// formed as the one product X*(1 + r) (onePlus), the same value as the sum.
// 1/0 gives 0.
NewtonResult reciprocalIteration(const BigNumber& receiver, long long precision, long long residualGuardDigits)
{
    BigNumber store;
    const BigNumber& a = trimmedForm(receiver, false, store);  // the start reads the first digits
    if (isZeroForm(a)) {
        return {g_zero, 0, 0};
    }
    const NewtonSchedule schedule(a, precision, residualGuardDigits);
    BigNumber estimate = reciprocalStart(a);
    const NewtonSchedule::Passes passes = schedule.refine(
        estimate, a, 1u, [](const BigNumber& x, const BigNumber& residual) { return x.times(onePlus(residual)); });
    return {estimate, passes.residuals, passes.recomputed};
}

// The schedule's digits, by the shortcut where it can show them.
BigNumber BigNumber::reciprocal(int precision) const
{
    BigNumber store;
    const BigNumber& a = trimmedForm(*this, false, store);
    BigNumber estimate;
    if (!isZeroForm(a) && scheduleEstimateByShortcut(a, 1u, false, precision, estimate)) {
        return estimate;
    }
    return reciprocalIteration(a, precision).value;
}

// Not cut: the product keeps every digit of this number and of the reciprocal. The
// progress bar: the reciprocal, then the product.
BigNumber BigNumber::dividedBy(const BigNumber& other, int precision) const
{
    const long long reciprocalDigits =
        NewtonSchedule::targetFor(other.length, std::abs(static_cast<long long>(other.exponent)), precision);
    const long long inverting = inverseRootWork(other.length, 1u, reciprocalDigits);
    const long long total = inverting + productWork(static_cast<double>(length + reciprocalDigits));
    BigNumber inverse;
    {
        const ProgressPart part(0, inverting, total);
        inverse = other.reciprocal(precision);
    }
    reportProgress(inverting, total, total);
    return times(inverse);
}

BigNumber& BigNumber::divide(const BigNumber& other, int precision)
{
    assign(dividedBy(other, precision));
    return *this;
}
