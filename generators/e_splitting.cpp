#include "generators/e_splitting.h"

#include <cmath>

#include "generators/binary_splitting.h"
#include "generators/split_constant.h"
#include "number/newton_relative_digits.h"

namespace {

// Terms a leaf sums one by one (Q then reaches about 680 digits), chosen as
// pi's leaves (pi_chudnovsky.cpp). Measured at 10^6 places (CPU time, fastest
// of five to nine runs): 32 terms 1.02 s, 64 1.04 s, 128 0.88 to 0.91 s,
// 256 0.95 s, 512 1.00 s.
constexpr int kELeafTerms = 128;  // terms

// t_k = 1/k!: each term is the one before over k.
TermFactors factorialTerm(int k)
{
    return {1, 1, false, k == 0 ? 1u : static_cast<std::uint64_t>(k), 1, 1};
}

const SplitSeries kFactorialSeries = {factorialTerm, false, kELeafTerms};

// The terms from 1/N! on add up to less than 2/N!, below a relative 1/N! of
// e > 2; so N with log10 N! >= digits + 2 leaves the sum within a relative
// 10^-(digits+1), the digit to spare covering the rounding of the logarithms.
int factorialTermCount(int digits)
{
    int n = 1;
    for (double digitsOfFactorial = 0; digitsOfFactorial < digits + 2;) {
        ++n;
        digitsOfFactorial += std::log10(static_cast<double>(n));
    }
    return n;
}

// e = T / Q with W working digits: the quotient within a relative 10^-W and
// the series' tail below 10^-(W+1): together within 1.1 x 10^-W.
FixedPoint eSplittingSum()
{
    const int digits = workingDigits();
    const SplitSums sums = splitSums(kFactorialSeries, factorialTermCount(digits));
    return fixedPointOf(quotientTo(sums.t, sums.q, digits));
}

}  // namespace

const SeriesConstant kESplitting = {eSplittingSum, splittingErrorBound};
