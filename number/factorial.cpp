#include <vector>

#include "number/work_context.h"
#include "number/big_number.h"
#include "number/factor_tree.h"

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
    BigNumber result = productOfFactors(byBit.back());
    const int bits = static_cast<int>(byBit.size());
    for (int bit = bits - 2; bit >= 0; --bit) {
        reportProgress(bits - 1 - bit, bits);
        if (byBit[bit].empty()) {
            result.assign(result.square());
        } else {
            result.assign(result.times(result.times(productOfFactors(byBit[bit]))));
        }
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
