#include <algorithm>
#include <climits>
#include <cstdlib>

#include "number/work_context.h"
#include "number/big_number.h"
#include "number/close_inverse_root.h"
#include "number/cut_power.h"
#include "number/newton_schedule.h"
#include "number/newton_shortcut.h"
#include "number/newton_start.h"
#include "number/newton_step.h"

// For x != 0 with L digits and exponent e, order k = |n| >= 2, the precision g
// and P = g + L + |e| + 1, the inverse-root iteration stops with
//     |1 - x*y^k| < 10^-P   (or x*y^k = 1 exactly),
// and y is rounded half up to P - 1 significant digits, so y lies within
// 0.52 * 10^(2-P) of |x|^(-1/k) relatively, and the root x*y^(k-1) within
// (k - 1) * 0.52 * 10^(2-P), below 10^(3-P) for the orders up to 10
// (P - 2 >= g + L + |e| - 1). The step y + y*c*(1 - x*y^k) with c ~ 1/k
// needs no division; from a start below x^(-1/k) it approaches from below,
// passing it by no more than the rounding of c and of the start, so x*y^k
// stays in (0, 2) where subtractFromOne works. A negative order returns the
// reciprocal of the root.
//
// Defined for every operand: 0 gives 0; a number with leading zero digits is
// read trimmed; an even root of a negative number is the root of its
// magnitude (the commands refuse such an operand before they get here).
// Orders 0 and INT_MIN, whose magnitude no int holds, give 0; order 1 gives
// the operand as it stands.
namespace {

// What both roads share: the orders without iteration, the operand read
// trimmed and by its magnitude for an even order, and the root x*y^(k-1)
// from y = x^(-1/k); a negative order takes the reciprocal of the root.
// inverseRoot(x, k, isSquareRoot) gives y with the passes of the schedule,
// reciprocalOf the reciprocal.
template <typename InverseRoot, typename ReciprocalOf>
NewtonResult rootThrough(const BigNumber& operand, int order, long long precision, InverseRoot inverseRoot,
                         ReciprocalOf reciprocalOf)
{
    if (order == 0 || order == INT_MIN) {
        return {g_zero, 0, 0};
    }
    if (order == 1) {
        return {operand, 0, 0};
    }
    const int k = order < 0 ? -order : order;
    BigNumber store;
    const BigNumber& x = trimmedForm(operand, k % 2 == 0, store);
    if (isZeroForm(x)) {
        return {g_zero, 0, 0};
    }
    // The progress bar: the inverse root y of P digits; the exact power y^(k-1) of
    // (k-1)P digits, its squarings doubling in length (about two products of its
    // length), and its product with x; for a negative order, the reciprocal of that
    // root, which keeps every digit of x and of the power.
    const long long target =
        NewtonSchedule::targetFor(x.length, std::abs(static_cast<long long>(x.exponent)), precision);
    const double power = static_cast<double>(k - 1) * static_cast<double>(target);
    const long long inverting = inverseRootWork(x.length, static_cast<unsigned int>(k), target);
    const long long rooting = (k > 2 ? 2 * productWork(power) : 0) + productWork(x.length + power);
    long long total = inverting + rooting;
    if (order < 0) {
        const auto rootDigits = static_cast<long long>(x.length + power);
        total += inverseRootWork(
            rootDigits, 1u,
            NewtonSchedule::targetFor(rootDigits, std::abs(static_cast<long long>(x.exponent)) / k, precision));
    }
    NewtonResult y{g_zero, 0, 0};
    {
        const ProgressPart part(0, inverting, total);
        y = inverseRoot(x, k, order == 2);
    }
    reportProgress(inverting, total, inverting + rooting);
    const BigNumber root = k == 1 ? x : x.times(cutPower(y.value, static_cast<unsigned int>(k - 1), kAllDigits));
    if (order > 0) {
        return {root, y.residuals, y.recomputedResiduals};
    }
    const ProgressPart part(inverting + rooting, total, total);
    return {reciprocalOf(root), y.residuals, y.recomputedResiduals};
}

// y by the schedule itself.
NewtonResult scheduledInverseRoot(const BigNumber& x, int k, bool isSquareRoot, long long precision,
                                  long long residualGuardDigits)
{
    const NewtonSchedule schedule(x, precision, residualGuardDigits);
    const NewtonStep step(k, isSquareRoot, schedule.targetDigits(), precision);
    BigNumber y = inverseRootStart(x, k, isSquareRoot);
    const NewtonSchedule::Passes passes =
        schedule.refine(y, x, static_cast<unsigned int>(k),
                        [&step](const BigNumber& estimate, const BigNumber& residual) {
                            return step.next(estimate, residual);
                        });
    return {y, passes.residuals, passes.recomputed};
}

// The schedule's y, by the shortcut where it can show it.
BigNumber rootByShortcut(const BigNumber& operand, int order, int precision)
{
    const auto inverseRoot = [precision](const BigNumber& x, int k, bool isSquareRoot) {
        NewtonResult y{g_zero, 0, 0};
        if (scheduleEstimateByShortcut(x, static_cast<unsigned int>(k), isSquareRoot, precision, y.value)) {
            return y;
        }
        return scheduledInverseRoot(x, k, isSquareRoot, precision, NewtonSchedule::kResidualGuardDigits);
    };
    return rootThrough(operand, order, precision, inverseRoot,
                       [precision](const BigNumber& root) { return root.reciprocal(precision); })
        .value;
}

}  // namespace

NewtonResult rootIteration(const BigNumber& operand, int order, long long precision, long long residualGuardDigits)
{
    return rootThrough(
        operand, order, precision,
        [precision, residualGuardDigits](const BigNumber& x, int k, bool isSquareRoot) {
            return scheduledInverseRoot(x, k, isSquareRoot, precision, residualGuardDigits);
        },
        [precision](const BigNumber& root) { return reciprocalIteration(root, precision).value; });
}

BigNumber BigNumber::squareRoot(int precision) const
{
    return rootByShortcut(*this, 2, precision);
}

BigNumber BigNumber::nthRoot(int n, int precision) const
{
    return rootByShortcut(*this, n, precision);
}
