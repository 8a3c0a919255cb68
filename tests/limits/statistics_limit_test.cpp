// The Data window's statistics at the limits: Sum, Avg and stddev over values far
// apart, whose sums, products and root are as long as the values' span, and over many
// values, each of which the statistics pass over at that length.

#include <gtest/gtest.h>

#include <vector>

#include "limits_support.h"
#include "number/result_size.h"
#include "calculator/operand_checks.h"

namespace {

constexpr long long kPrecision = kMaxPrecision;  // digits
constexpr long long kQuotientPlaces = 1024;      // places an average adds below the sum

// The Data window's statistics, worked out place by place for values whose sum and
// mean are known:
//  - 9e(t), 9e(t) and 0.1 add up to 1.8e(t+1) + 0.1, the powers t + 1 down to -1, and
//    the average adds 1024 places below;
//  - 10^t, 2 and 10^-t have the mean 3.33..e(t-1), cut 1024 places below 10^-t;
//    (x - m) * x spans 2t - 1 down to -1024 for 10^t, and down to -2t - 1024 for
//    10^-t; their sum divided by 2 with 1024 places more is the variance 3.33..e(2t-1)
//    of 4t + 2048 digits, whose square root aims at its target P.
TEST(StatisticsLimit, ValuesFarApart)
{
    PrecisionScope precision(kMaxPrecision);
    // The check goes by the places the values span, with a carry place for each sum
    // and product. Nor can it tell where in its span the variance's first digit lies
    // (values close together leave it far down), so it takes its exponent as low as
    // the last place, 2048 places below 10^-2t: the target is as much longer.
    constexpr long long kVarianceSlack = 2 * kQuotientPlaces + 64;  // digits
    const Boundary boundaries[] = {
        {"Sum and Avg of 9e(t), 9e(t) and 0.1", 0, kMaxDigits,
         [](long long t) {
             const BigNumber values[] = {singleDigit(9, t), singleDigit(9, t), singleDigit(1, -1)};
             return refuseAverage(values, 3);
         },
         [](long long t) { return (t + 1) + 1 + 1 + kQuotientPlaces; }, kMaxDigits, fixedSlack(0)},
        {"stddev of 10^t, 2 and 10^-t", 2, kMaxDigits,
         [](long long t) {
             const BigNumber values[] = {singleDigit(1, t), BigNumber(2), singleDigit(1, -t)};
             return refuseStandardDeviation(values, 3, effectivePrecision());
         },
         [](long long t) { return targetDigits(kPrecision, 4 * t + 2 * kQuotientPlaces, 2 * t - 1); },
         kMaxTargetDigits, fixedSlack(kVarianceSlack),
         [](long long t) { return rootWork(kPrecision, 2, 4 * t + 2 * kQuotientPlaces, 2 * t - 1); }},
    };
    for (const Boundary& boundary : boundaries)
        expectBoundary(boundary);
}

// The values 10^t and 10^-t with count - 2 ones between them, t = kHalfSpan: the sum
// spans 2t + 1 places, and carries into as many places above as the count has digits.
//  - Sum and Avg pass over the running sum at each addition: count (2t + 1) digits;
//  - stddev passes over that sum, and then for each value over its difference from
//    the mean (2t + 1024 places: the mean has 1024 below the sum), the product by the
//    value (as many) and the running sum of the products (4t + 1024): count (10t + 3073).
// The check counts the carry places too, a few digits a value.
TEST(StatisticsLimit, ManyValues)
{
    PrecisionScope precision(kMaxPrecision);
    constexpr long long kHalfSpan = 300000;  // places either side of 1: the stddev's target fits at the largest precision
    constexpr long long kCarrySlack = 64;     // digits a value
    const auto valuesAround = [](long long count) {
        std::vector<BigNumber> values(count);
        values[0].assign(singleDigit(1, kHalfSpan));
        values[1].assign(singleDigit(1, -kHalfSpan));
        for (long long i = 2; i < count; ++i)
            values[i].assign(BigNumber(1));
        return values;
    };
    const Boundary boundaries[] = {
        {"Sum and Avg of count values", 2, 100000,
         [valuesAround](long long count) {
             return refuseAverage(valuesAround(count).data(), static_cast<int>(count));
         },
         [](long long count) { return count * (2 * kHalfSpan + 1); }, kMaxStatisticsSteps,
         [](long long count) { return count * kCarrySlack; }},
        {"stddev of count values", 2, 100000,
         [valuesAround](long long count) {
             return refuseStandardDeviation(valuesAround(count).data(), static_cast<int>(count), effectivePrecision());
         },
         [](long long count) { return count * (10 * kHalfSpan + 3 * kQuotientPlaces + 1); }, kMaxStatisticsSteps,
         [](long long count) { return count * kCarrySlack; }},
    };
    for (const Boundary& boundary : boundaries)
        expectBoundary(boundary);
}

}  // namespace
