#include "functions/log_constants.h"

#include <cmath>
#include <cstdint>

#include "generators/binary_splitting.h"
#include "number/exact_sum.h"
#include "number/newton_relative_digits.h"
#include "number/work_context.h"

namespace {

constexpr int kSeriesCount = 4;
constexpr int kArguments[kSeriesCount] = {251, 449, 4801, 8749};
constexpr int kLn2Factors[kSeriesCount] = {144, 54, -38, 62};
constexpr int kLn10Factors[kSeriesCount] = {478, 180, -126, 206};

// Terms a leaf sums in machine words, as for e's series.
constexpr int kLeafTerms = 128;  // terms

// t_0 = 1, t_k = t_(k-1) (2k - 1) / ((2k + 1) n^2), so t_k = 1 / ((2k + 1) n^(2k)).
template <int n>
TermFactors atanhTerm(int k)
{
    if (k == 0)
        return {1, 1, false, 1, 1, 1};
    const std::uint64_t j = static_cast<std::uint64_t>(k);
    return {2 * j - 1, 1, false, 2 * j + 1, static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(n), 1};
}

const SplitSeries kAtanhSeries[kSeriesCount] = {
    {atanhTerm<kArguments[0]>, true, kLeafTerms},
    {atanhTerm<kArguments[1]>, true, kLeafTerms},
    {atanhTerm<kArguments[2]>, true, kLeafTerms},
    {atanhTerm<kArguments[3]>, true, kLeafTerms},
};

// atanh(1/n) within a relative 10^-digits: the terms from k = N on add up to less
// than n^-2N / (1 - n^-2) < 2 n^-2N of a sum above 1, so N with 2N log10 n >=
// digits + 2 leaves the tail below a relative 10^-(digits + 1), and the quotient
// adds 10^-(digits + 1) more.
BigNumber atanhInverse(int series, int digits)
{
    const int n = kArguments[series];
    const int terms = static_cast<int>(std::ceil((digits + 2.0) / (2.0 * std::log10(static_cast<double>(n))))) + 1;
    const SplitSums sums = splitSums(kAtanhSeries[series], terms);
    BigNumber denominator(sums.q);
    denominator.multiplyByInt(n);
    return quotientTo(sums.t, denominator, digits + 1);
}

// sum c_i atanh(1/n_i): each term within a relative 10^-(digits + 2), the sum
// of their magnitudes (0.72 for ln 2, 2.4 for ln 10) at most 1.05 times the
// constant's own, so the sum is within a relative 1.05 x 10^-(digits + 2).
BigNumber combination(const int (&factors)[kSeriesCount], int digits)
{
    BigNumber total;
    for (int i = 0; i < kSeriesCount; ++i) {
        const ProgressPart part(i, i + 1, kSeriesCount);
        BigNumber term = atanhInverse(i, digits + 2);
        term.multiplyByInt(factors[i] < 0 ? -factors[i] : factors[i]);
        total = factors[i] < 0 ? exactDifference(total, term) : exactSum(total, term);
    }
    return cutToDigits(total, digits + 2);
}

}  // namespace

BigNumber ln2To(int digits)
{
    return combination(kLn2Factors, digits);
}

BigNumber ln10To(int digits)
{
    return combination(kLn10Factors, digits);
}
