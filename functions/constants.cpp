#include "functions/constants.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "generators/binary_splitting.h"
#include "number/correctly_rounded.h"
#include "number/exact_sum.h"
#include "number/newton_relative_digits.h"

namespace {

constexpr int kFive = 5;

// y with |1 - 5 y^2| <= 10^-digits: 5 y = sqrt 5 sqrt(1 - delta) is within a relative
// 10^-digits of sqrt 5, so (1 + 5 y) / 2 is within 1.12 x 10^-digits of phi.
Enclosure goldenRatioEnclosure(int digits)
{
    BigNumber root = inverseSquareRootTo(kFive, digits);
    root.multiplyByInt(kFive);
    BigNumber phi = exactSum(g_one, root);
    phi.multiplyByInt(kFive);
    phi.exponent -= 1;  // x 5 / 10
    return Enclosure{std::move(phi), 1 - static_cast<long long>(digits)};
}

// Catalan's constant by the series
//     G = 1/2 sum_{k >= 0} (-8)^k (3k + 2) / ((2k + 1)^3 C(2k, k)^3),
// one of the accelerated hypergeometric series of Catalan's constant (the tests check
// it against MPFR's). Since C(2k, k) / C(2k - 2, k - 1) = 2 (2k - 1) / k, its terms are
//     t_k = (3k + 2) prod_{j=1..k} (-j^3) / (2j + 1)^3,
// each about -1/8 of the one before: 0.9 digits a term.
TermFactors catalanTerm(int k)
{
    if (k == 0)
        return {1, 1, false, 1, 1, 2};
    const std::uint64_t j = static_cast<std::uint64_t>(k);
    return {j, j * j, true, 2 * j + 1, (2 * j + 1) * (2 * j + 1), 3 * j + 2};
}

// Terms a leaf sums one by one, as e's leaves (generators/e_splitting.cpp).
constexpr int kCatalanLeafTerms = 128;  // terms

const SplitSeries kCatalanSeries = {catalanTerm, true, kCatalanLeafTerms};

// |t_k| <= (3k + 2) 8^-k, and each term is at most 5/16 of the one before (the factor
// (3k + 5) / (3k + 2) is at most 5/2), so the terms from N on add up to less than
// 1.5 (3N + 2) 8^-N; N makes that below 10^-(digits+1).
int catalanTermCount(int digits)
{
    int n = 1;
    while (std::log10(1.5 * (3.0 * n + 2.0)) - n * std::log10(8.0) > -(digits + 1.0))
        ++n;
    return n;
}

// S = T/Q within a relative 10^-(digits+1) of the first N terms' sum (below 1.84),
// and the tail below 10^-(digits+1): G = S/2 within 0.15 x 10^-digits.
Enclosure catalanEnclosure(int digits)
{
    const SplitSums sums = splitSums(kCatalanSeries, catalanTermCount(digits));
    BigNumber g = quotientTo(sums.t, sums.q, digits + 1);
    g.multiplyByInt(kFive);
    g.exponent -= 1;  // / 2
    return Enclosure{std::move(g), -static_cast<long long>(digits)};
}

}  // namespace

BigNumber goldenRatio(int precision)
{
    return correctlyRounded(goldenRatioEnclosure, precision);
}

BigNumber catalanConstant(int precision)
{
    return correctlyRounded(catalanEnclosure, precision);
}
