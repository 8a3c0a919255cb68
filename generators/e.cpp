#include "generators/e.h"

#include <cmath>

#include "generators/e_splitting.h"
#include "generators/generators.h"

namespace {

// Each pass divides the previous term by the next n; the loop stops once the
// quotient has become zero.
FixedPoint eSum()
{
    FixedPoint sum(1);
    FixedPoint term(1);
    for (int n = 1; !term.isZero(); ++n) {
        term.divideByInt(n);
        sum.add(term);
    }
    return sum;
}

// In units of the last limb (M = 10000^(g_limbCount - 1)) the term after n
// passes is floor(M / n!) exactly, since truncating twice by integers
// truncates once by their product: each term is low by less than 1. The loop
// stops at the first N with N! > M; the true terms from N on add up to less
// than (M / N!) (1 + 1/N + 1/N^2 + ...) < 2. So the sum is low by less than
// N + 1; N is found by summing log10 n.
long long eErrorBound()
{
    double fractionDigits = 4.0 * (g_limbCount - 1);
    double digitsOfFactorial = 0;
    long long lastPass = 0;
    while (digitsOfFactorial <= fractionDigits) {
        ++lastPass;
        digitsOfFactorial += std::log10(static_cast<double>(lastPass));
    }
    return lastPass + 2;  // + 1 for the tail, + 1 for the rounding of the logarithms
}

}  // namespace

const SeriesConstant kESeries = {eSum, eErrorBound};

char* computeE(int places)
{
    const SeriesConstant& method = places < kESplittingPlaces ? kESeries : kESplitting;
    return constantDecimals(method, places, kGuardLimbs);
}
