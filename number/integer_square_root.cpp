#include "number/integer_square_root.h"

#include <utility>

#include "number/exact_sum.h"
#include "number/integer_steps.h"

namespace {

// Leading digits of n read beyond the root's own digits: the cut moves the root by
// below 10^-(kGuardDigits - 1) of a unit, and the root's own precision carries as
// many, so that its whole part is off by one unit at most.
constexpr int kGuardDigits = 10;  // digits
// The root of [1, 100) carries these digits beyond the operand's own, which may be
// fewer than the root's when the leading digits end in zeros.
constexpr int kRootPrecision = 3;  // digits

}  // namespace

BigNumber integerSquareRoot(const BigNumber& n)
{
    if (isZeroForm(n))
        return BigNumber();
    const long long rootDigits = (wholeDigits(n) + 1) / 2;
    BigNumber leading = leadingMagnitude(n, static_cast<int>(rootDigits) + kGuardDigits);
    const int evenShift = leading.exponent - leading.exponent % 2;
    leading.exponent -= evenShift;  // into [1, 100)
    const long long missing = rootDigits + kGuardDigits - leading.length;
    BigNumber root = leading.squareRoot(kRootPrecision + static_cast<int>(missing > 0 ? missing : 0));
    root.exponent += evenShift / 2;
    root = wholePart(std::move(root));
    while (compareMagnitudes(root.square(), n) > 0)
        root = exactDifference(root, g_one);
    for (;;) {
        BigNumber next = exactSum(root, g_one);
        if (compareMagnitudes(next.square(), n) > 0)
            return root;
        root = std::move(next);
    }
}
