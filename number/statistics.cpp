#include "number/work_context.h"
#include "number/big_number.h"

// Exact. No values give 0. The sum starts from zero and is not trimmed, so
// values below 1 leave a leading zero digit (0.5 + 0.25 is 0.75 as 0, 7, 5).
BigNumber sum(const BigNumber* values, int count)
{
    BigNumber total;
    for (int i = 0; i < count; ++i) {
        throwIfCancelled();
        reportProgress(i, count);
        total.add(values[i]);
    }
    return total;
}

// The sum divided by the count, cut 1024 places after the sum's last digit.
// No values give 0.
BigNumber average(const BigNumber* values, int count)
{
    return sum(values, count).dividedByInt(count);
}

// The sample standard deviation: the square root of
// sum((x - m) * x) / (count - 1), m the average. This equals
// sum((x - m)^2) / (count - 1), since the x - m add up to zero, and it is never
// negative even with m cut: m is cut toward zero, which only adds
// count * |mean| * |cut| >= 0. Fewer than two values give 0.
BigNumber standardDeviation(const BigNumber* values, int count, int precision)
{
    if (count < 2) {
        return g_zero;
    }
    const BigNumber mean = average(values, count);
    BigNumber total;
    for (int i = 0; i < count; ++i) {
        throwIfCancelled();
        reportProgress(i, count);
        total.add(values[i].minus(mean).times(values[i]));
    }
    total.divideByInt(count - 1);
    return total.squareRoot(precision);
}
