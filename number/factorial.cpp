#include <cmath>
#include <cstddef>
#include <vector>

#include "number/big_number.h"
#include "number/factor_tree.h"
#include "number/work_context.h"

namespace {

// The primes up to n, n >= 2, by the sieve of Eratosthenes.
std::vector<int> primesUpTo(int n)
{
    std::vector<char> composite(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> primes;
    for (long long p = 2; p <= n; ++p) {
        if (composite[p]) {
            continue;
        }
        primes.push_back(static_cast<int>(p));
        for (long long multiple = p * p; multiple <= n; multiple += p) {
            composite[multiple] = 1;
        }
    }
    return primes;
}

// The power of the prime p in n!: n/p + n/p^2 + ... (Legendre).
int exponentInFactorial(int n, int p)
{
    int exponent = 0;
    for (long long power = p; power <= n; power *= p) {
        exponent += static_cast<int>(n / power);
    }
    return exponent;
}

// primesByBit[j]: the primes whose power in n! has bit j set.
std::vector<std::vector<int>> primesByBit(int n)
{
    std::vector<std::vector<int>> byBit;
    for (const int p : primesUpTo(n)) {
        const int exponent = exponentInFactorial(n, p);
        for (int bit = 0; (exponent >> bit) != 0; ++bit) {
            if (byBit.size() <= static_cast<std::size_t>(bit)) {
                byBit.emplace_back();
            }
            if ((exponent >> bit) & 1) {
                byBit[bit].push_back(p);
            }
        }
    }
    return byBit;
}

// The parts of the step at one bit, in units of productWork: the product of its
// primes Qj (a tree whose levels each cost about a product of all of its digits:
// its small products are no cheaper a digit than the top's), R x Qj, and R x (R x Qj).
struct StepWork {
    long long factors;
    long long once;
    long long twice;
};

struct FactorialWork {
    std::vector<StepWork> steps;  // by bit
    long long total;
};

// From the digits of the primes of each bit: R after the step at bit j has
// 2 R_(j+1) + Qj digits, as the powers' bits from j up make it.
FactorialWork workOf(const std::vector<std::vector<int>>& byBit)
{
    FactorialWork work{std::vector<StepWork>(byBit.size(), StepWork{0, 0, 0}), 0};
    double resultDigits = 0;
    for (std::size_t bit = byBit.size(); bit-- > 0;) {
        double factorDigits = 0;
        for (const int p : byBit[bit]) {
            factorDigits += std::log10(static_cast<double>(p));
        }
        StepWork& step = work.steps[bit];
        step.factors = static_cast<long long>(std::ceil(std::log2(static_cast<double>(byBit[bit].size()) + 1))) *
                       productWork(factorDigits);
        step.once = byBit[bit].empty() ? 0 : productWork(resultDigits + factorDigits);
        resultDigits = 2 * resultDigits + factorDigits;
        step.twice = productWork(resultDigits);
        if (bit + 1 < byBit.size()) {
            work.total += step.factors + step.once + step.twice;
        }
    }
    return work;
}

// The product of a range of positive factors, 0 <= a < b.
BigNumber positiveRangeProduct(int a, int b)
{
    std::vector<int> factors;
    factors.reserve(static_cast<std::size_t>(b - a));
    for (int factor = b; factor > a; --factor) {
        factors.push_back(factor);
    }
    return productOfFactors(factors);
}

// n! for n >= 2 as Q0 x (Q1 x (Q2 x ...)^2)^2, where Qj is the product of
// the primes whose power in n! has bit j set: every prime comes in once per
// one bit of its power, and the numbers 1..n themselves are never
// multiplied, so the large products are few, about two at each size. Each
// step forms R x (R x Qj) rather than R^2 x Qj: the first product is about
// half as long as R^2, and the second as long as R^2 x Qj, which saves more
// than the square's cheaper transform would.
BigNumber primePowerProduct(int n)
{
    const std::vector<std::vector<int>> byBit = primesByBit(n);
    const FactorialWork work = workOf(byBit);
    long long done = 0;
    BigNumber result = productOfFactors(byBit.back());
    const int bits = static_cast<int>(byBit.size());
    for (int bit = bits - 2; bit >= 0; --bit) {
        const StepWork& step = work.steps[bit];
        if (byBit[bit].empty()) {
            reportProgress(done, work.total, done + step.twice);
            result.assign(result.square());
        } else {
            reportProgress(done, work.total, done + step.factors);
            const BigNumber factors = productOfFactors(byBit[bit]);
            reportProgress(done + step.factors, work.total, done + step.factors + step.once);
            const BigNumber once = result.times(factors);
            reportProgress(done + step.factors + step.once, work.total, done + step.factors + step.once + step.twice);
            result.assign(result.times(once));
        }
        done += step.factors + step.once + step.twice;
    }
    return result;
}

}  // namespace

// Exact. n! for n = toInt() of this number; 1 for every n <= 1, which covers
// negative values, fractions below 1 and magnitudes of 10^9 or more.
BigNumber BigNumber::factorial() const
{
    const int n = toInt();
    if (n <= 1) {
        return g_one;
    }
    return primePowerProduct(n);
}

// Exact for every pair of ints: an empty range (b <= a) gives 1, a range
// through 0 gives 0, and a range of negative factors the product of their
// magnitudes with the sign of their count.
BigNumber rangeProduct(int a, int b)
{
    if (b <= a) {
        return g_one;
    }
    if (a >= 0) {
        return positiveRangeProduct(a, b);
    }
    if (b >= 0) {
        return g_zero;
    }
    BigNumber product = positiveRangeProduct(-(b + 1), -(a + 1));
    product.negative = (b - a) % 2;
    return product;
}
