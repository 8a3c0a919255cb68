#include <cstdlib>

#include "fft/cancellation.h"
#include "number/big_number.h"
#include "number/close_inverse_root.h"
#include "number/newton_schedule.h"
#include "number/newton_shortcut.h"
#include "number/newton_start.h"
#include "number/settings.h"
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
    BigNumber a(receiver);
    a.trim();  // a sum may carry leading zeros; the start reads the first digits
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
BigNumber BigNumber::reciprocal() const
{
    BigNumber a(*this);
    a.trim();
    BigNumber estimate;
    if (!isZeroForm(a) && scheduleEstimateByShortcut(a, 1u, false, effectivePrecision(), estimate)) {
        return estimate;
    }
    return reciprocalIteration(a, effectivePrecision()).value;
}

// Not cut: the product keeps every digit of this number and of the reciprocal. The
// progress bar: the reciprocal, then the product.
BigNumber BigNumber::dividedBy(BigNumber other) const
{
    const double reciprocalDigits = static_cast<double>(
        NewtonSchedule::targetFor(other.length, std::abs(static_cast<long long>(other.exponent)), effectivePrecision()));
    const long long inverting = inverseRootWork(reciprocalDigits, 1u);
    const long long total = inverting + productWork(length + reciprocalDigits);
    BigNumber inverse;
    {
        const ProgressPart part(0, inverting, total);
        inverse = other.reciprocal();
    }
    reportProgress(inverting, total, total);
    return times(inverse);
}

BigNumber& BigNumber::divide(BigNumber other)
{
    assign(dividedBy(other));
    return *this;
}
