#include "number/newton_schedule.h"

#include "number/cut_power.h"

namespace {

long long magnitude(int value)
{
    return value < 0 ? -static_cast<long long>(value) : value;
}

}  // namespace

NewtonSchedule::NewtonSchedule(const BigNumber& trimmedOperand, long long precision, long long residualGuardDigits)
    : target(targetFor(trimmedOperand.length, magnitude(trimmedOperand.exponent), precision)),
      residualGuard(residualGuardDigits)
{
}

int NewtonSchedule::expectedResiduals() const
{
    int residuals = 2;
    for (long long digits = 10; digits < target; digits *= 2)
        ++residuals;
    return residuals;
}

// A power with at most W digits in all is exact, and so is its residual.
// Otherwise r' = 1 - v' with v' = operand * cutPower(estimate, k, W), and for
// the exact v = operand * estimate^k (positive, as a*X and x*y^k are while
// the estimate has the operand's sign) cutPower gives
//     v' <= v <= v' / (1 - 3k * 10^(1-W)) <= v' (1 + 6k * 10^(1-W)),
// with 6k < 10^11 for every unsigned int k and 3k * 10^(1-W) <= 1/2 as W >= 12.
// For |r'| < 1, v' < 2, so v - v' < 10^(13-W): r lies in [r' - 10^(13-W), r'].
BigNumber NewtonSchedule::residualOf(const BigNumber& estimate, const BigNumber& operand, unsigned int order,
                                     Passes& passes) const
{
    const long long workingDigits = target + kGuardDigits + residualGuard;
    const bool powerIsCut = static_cast<long long>(estimate.length) * order > workingDigits;
    BigNumber residual = residualFromPower(operand, estimate, order, powerIsCut ? workingDigits : kAllDigits);
    if (powerIsCut && !settles(residual, workingDigits)) {
        ++passes.recomputed;
        residual.assign(residualFromPower(operand, estimate, order, kAllDigits));
    }
    return residual;
}

// Whether every residual in [r' - 10^(13-W), r'] is nonzero, of the sign of
// r' and cut by cutResidual to the same value, judged from the digits of r'
// of weight 10^-(P+10), the first a cut drops, down to 10^(14-W):
//  - r' > 0 and one of them nonzero: r' exceeds its cut value by more than
//    10^(13-W), so the whole interval lies above that value and below the next;
//  - r' < 0 and one of them other than 9: its magnitude exceeds its cut value
//    by less than the cut's last unit less 10^(13-W), so a magnitude up to
//    10^(13-W) larger still cuts alike.
// Then each r there also gives the same stop test: a nonzero cut value keeps
// the leading digit in place, and a zero one stops the iteration for all.
bool NewtonSchedule::settles(const BigNumber& residual, long long workingDigits) const
{
    if (residual.exponent >= 0) {
        return false;  // |r'| < 1 is what bounds the interval
    }
    const double undecided = residual.negative ? 9.0 : 0.0;
    for (long long power = -(target + kGuardDigits); power >= 14 - workingDigits; --power) {
        if (digitAtPower(residual, power) != undecided) {
            return true;
        }
    }
    return false;
}

bool NewtonSchedule::isBelowTarget(const BigNumber& residual) const
{
    return -static_cast<long long>(residual.exponent) > target;
}

// A residual is exactly zero when 1 - v found v to be 1: its one digit is 0.
bool NewtonSchedule::isExactZero(const BigNumber& residual)
{
    return residual.exponent == 0 && residual.digits[0] == 0.0;
}

void NewtonSchedule::cutEstimate(BigNumber& estimate) const
{
    if (estimate.length > target + kGuardDigits) {
        estimate.length = static_cast<int>(target + kGuardDigits);
    }
}

// Keeps the digits of weight 10^-(P+9) and above. The residual is below 1 and
// at least 10^-P here, so between 10 and P + 9 digits stay.
void NewtonSchedule::cutResidual(BigNumber& residual) const
{
    const long long keep = target + kGuardDigits + residual.exponent;
    if (residual.length > keep) {
        residual.length = static_cast<int>(keep);
    }
}

void NewtonSchedule::roundToTarget(BigNumber& estimate) const
{
    if (estimate.length < target) {
        return;
    }
    const int kept = static_cast<int>(target - 1);
    if (estimate.digits[kept] >= 5.0) {
        roundUpAt(estimate, kept - 1);
    } else {
        estimate.length = kept;
    }
}
