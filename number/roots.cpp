#include <climits>

#include "number/big_number.h"
#include "number/newton_schedule.h"
#include "number/newton_start.h"
#include "number/newton_step.h"
#include "number/settings.h"

// For x != 0 with L digits and exponent e, order k = |n| >= 2 and
// P = g + L + |e| + 1, the inverse-root iteration stops with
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
NewtonResult rootIteration(const BigNumber& operand, int order, long long residualGuardDigits)
{
    if (order == 0 || order == INT_MIN) {
        return {g_zero, 0, 0};
    }
    if (order == 1) {
        return {operand, 0, 0};
    }
    const int k = order < 0 ? -order : order;
    const bool isSquareRoot = order == 2;
    BigNumber x(operand);
    x.trim();
    if (isZeroForm(x)) {
        return {g_zero, 0, 0};
    }
    if (k % 2 == 0) {
        x.negative = 0;
    }
    const NewtonSchedule schedule(x, effectivePrecision(), residualGuardDigits);
    const NewtonStep step(k, isSquareRoot, schedule.targetDigits());
    BigNumber y = inverseRootStart(x, k, isSquareRoot);
    const NewtonSchedule::Passes passes =
        schedule.refine(y, x, static_cast<unsigned int>(k),
                        [&step](const BigNumber& estimate, const BigNumber& residual) {
                            return step.next(estimate, residual);
                        });
    const BigNumber root = x.times(y.integerPower(k - 1));
    return {order < 0 ? root.reciprocal() : root, passes.residuals, passes.recomputed};
}

BigNumber BigNumber::squareRoot() const
{
    return rootIteration(*this, 2).value;
}

BigNumber BigNumber::nthRoot(int n) const
{
    return rootIteration(*this, n).value;
}
