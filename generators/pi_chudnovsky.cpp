#include "generators/pi_chudnovsky.h"

#include <algorithm>
#include <cmath>

#include "generators/binary_splitting.h"
#include "generators/split_constant.h"
#include "number/newton_relative_digits.h"
#include "number/work_context.h"

// The series
//     426880 sqrt(10005) / pi = sum_{k >= 0} t_k,
//     t_k = (-1)^k (6k)! (13591409 + 545140134 k) / ((3k)! (k!)^3 640320^(3k)),
// whose ratio of successive factorial parts is
//     -(6k - 5)(2k - 1)(6k - 1) / (k^3 640320^3 / 24).

namespace {

constexpr std::uint64_t kCubeOverTwentyFour = 10939058860032000;  // 640320^3 / 24
constexpr std::uint64_t kConstantTerm = 13591409;
constexpr std::uint64_t kLinearTerm = 545140134;
constexpr int kRootOperand = 10005;
constexpr int kFactorOverHundred = 42709344;  // 426880 x 10005 / 100

// Terms a leaf sums one by one (Q then reaches about 2600 digits). A leaf's
// cost per term grows with its length, while each halving of the leaves adds
// a level of products to the tree. Measured at 10^6 places (CPU time, fastest
// of five to nine runs): 32 terms 2.12 s, 64 1.91 s, 96 1.70 to 1.74 s,
// 128 1.78 s, 256 1.89 s.
constexpr int kPiLeafTerms = 96;  // terms

// Each term is smaller than the one before by more than 640320^3 / 1728 =
// 151931373056000 = 10^14.18164..., apart from the growth of a(k); rounded down.
constexpr double kDigitsPerTerm = 14.1816;  // digits

// Every factor stays below 10^18, as the leaves require, for k below 10^6
// ((6k - 5)(2k - 1) < 12 k^2, 6k - 1 and k^3): pi to more than 14 million places.
// p(k) whole, below 72 k^3, would pass 10^18 from k = 240000 (3.4 million places).
TermFactors chudnovskyTerm(int k)
{
    if (k == 0) {
        return {1, 1, false, 1, 1, kConstantTerm};
    }
    const std::uint64_t n = static_cast<std::uint64_t>(k);
    return {(6 * n - 5) * (2 * n - 1), 6 * n - 1, true, n * n * n, kCubeOverTwentyFour, kConstantTerm + kLinearTerm * n};
}

double linearFactor(int k)
{
    return static_cast<double>(kConstantTerm) + static_cast<double>(kLinearTerm) * k;
}

// pi = 426880 sqrt(10005) Q / T = 4270934400 y Q / T with y = 1/sqrt(10005),
// and 4270934400 = 42709344 x 100. With W working digits the quotient Q / T
// and y are each within a relative 10^-W (the products after them are exact)
// and the series' tail below 10^-(W+1): together within 2.1 x 10^-W.
//
// The progress bar, in products of 2W digits (measured natively at 10^5 to 4 x 10^6
// places): the splitting about 3.5 for each level of its tree, four fifths of the
// time; the root about 2.5, the quotient 3.5 and the last product 1.
FixedPoint piChudnovskySum()
{
    const int digits = workingDigits();
    const int terms = chudnovskyTermCount(digits);
    const long long product = productWork(2.0 * digits);
    const long long splitting = static_cast<long long>(
        3.5 * std::max(1.0, std::log2(static_cast<double>(terms) / kPiLeafTerms)) * static_cast<double>(product));
    const long long root = splitting + 5 * product / 2;
    const long long quotient = root + 7 * product / 2;
    const long long total = quotient + product;
    SplitSums sums;
    {
        const ProgressPart part(0, splitting, total);
        sums = splitSums(kChudnovskySeries, terms);
    }
    reportProgress(splitting, total, root);
    BigNumber factor = inverseSquareRootTo(kRootOperand, digits);
    factor.multiplyByInt(kFactorOverHundred);
    factor.exponent += 2;  // x 100
    reportProgress(root, total, quotient);
    const BigNumber ratio = quotientTo(sums.q, sums.t, digits);
    reportProgress(quotient, total, total);
    return fixedPointOf(factor.times(ratio));
}

}  // namespace

const SplitSeries kChudnovskySeries = {chudnovskyTerm, true, kPiLeafTerms};

// The terms from N on add up to less than a(N) 10^(-14.18164... N) (1 + 10^-13),
// and the whole sum exceeds 13591408 > a(0) (1 - 10^-7); so the sum of the
// first N terms is within a relative 10^-(digits+1) of the whole once
//     14.1816 N - log10(a(N) / a(0)) >= digits + 2,
// the one digit to spare covering the rounding of the constant and the doubles.
int chudnovskyTermCount(int digits)
{
    int n = static_cast<int>((digits + 2) / kDigitsPerTerm);
    n = n < 1 ? 1 : n;
    while (n * kDigitsPerTerm - std::log10(linearFactor(n) / linearFactor(0)) < digits + 2) {
        ++n;
    }
    return n;
}

const SeriesConstant kPiChudnovsky = {piChudnovskySum, splittingErrorBound};
