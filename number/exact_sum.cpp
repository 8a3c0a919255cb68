#include "number/exact_sum.h"


// A difference comes back trimmed already; a sum may carry a leading or
// trailing zero, which moves out within its own array.
BigNumber exactSum(const BigNumber& a, const BigNumber& b)
{
    BigNumber sum = a.plus(b);
    trimInPlace(sum);
    return sum;
}

BigNumber exactDifference(const BigNumber& a, const BigNumber& b)
{
    BigNumber difference = a.minus(b);
    trimInPlace(difference);
    return difference;
}
