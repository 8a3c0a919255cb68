#include "number/newton_schedule.h"

namespace {

long long magnitude(int value)
{
    return value < 0 ? -static_cast<long long>(value) : value;
}

}  // namespace

NewtonSchedule::NewtonSchedule(const BigNumber& trimmedOperand, long long precision)
    : target(targetFor(trimmedOperand.length, magnitude(trimmedOperand.exponent), precision))
{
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

// Rounds half up to P - 1 significant digits: the digit at index P - 1 decides,
// and a carry runs toward the first digit (9.99..9 becomes 10). An estimate
// without a digit at index P - 1 is already short enough and stays as it is.
void NewtonSchedule::roundToTarget(BigNumber& estimate) const
{
    if (estimate.length < target) {
        return;
    }
    const int kept = static_cast<int>(target - 1);
    if (estimate.digits[kept] >= 5.0) {
        int i = kept - 1;
        while (i >= 0 && estimate.digits[i] == 9.0) {
            estimate.digits[i] = 0.0;
            --i;
        }
        if (i < 0) {
            estimate.digits[0] = 1.0;
            estimate.length = 1;
            estimate.exponent += 1;
            return;
        }
        estimate.digits[i] += 1.0;
    }
    estimate.length = kept;
}
