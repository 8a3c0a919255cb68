#include "number/prime_test.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "fft/cancellation.h"
#include "number/exact_sum.h"
#include "number/integer_division.h"
#include "number/integer_square_root.h"
#include "number/integer_steps.h"
#include "number/power_mod.h"
#include "number/work_context.h"

namespace {

using Word = std::uint64_t;

std::vector<int> primesBelow(int bound)
{
    std::vector<bool> composite(static_cast<std::size_t>(bound), false);
    std::vector<int> primes;
    for (int p = 2; p < bound; ++p) {
        if (composite[static_cast<std::size_t>(p)])
            continue;
        primes.push_back(p);
        for (int multiple = p * p; multiple < bound; multiple += p)
            composite[static_cast<std::size_t>(multiple)] = true;
    }
    return primes;
}

Word productModulo(Word a, Word b, Word m)
{
    return static_cast<Word>(static_cast<unsigned __int128>(a) * b % m);
}

Word powerModuloWord(Word base, Word exponent, Word m)
{
    Word result = 1 % m;
    for (base %= m; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result = productModulo(result, base, m);
        base = productModulo(base, base, m);
    }
    return result;
}

// The strong probable-prime test of an odd n > 2 to one base.
bool strongProbablePrimeWord(Word n, Word base)
{
    Word d = n - 1;
    int twos = 0;
    for (; d % 2 == 0; d /= 2)
        ++twos;
    Word x = powerModuloWord(base, d, n);
    if (x == 1 || x == n - 1)
        return true;
    for (int i = 1; i < twos; ++i) {
        x = productModulo(x, x, n);
        if (x == n - 1)
            return true;
    }
    return false;
}

// Exact below 3.3 x 10^24: the first twelve primes as bases admit no composite there.
bool isPrimeWord(Word n, const std::vector<int>& primes)
{
    if (n < 2)
        return false;
    for (int p : primes) {
        if (n % static_cast<Word>(p) == 0)
            return n == static_cast<Word>(p);
        if (static_cast<Word>(p) * static_cast<Word>(p) > n)
            return true;
    }
    static const Word kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    for (Word base : kBases)
        if (!strongProbablePrimeWord(n, base))
            return false;
    return true;
}

// The Jacobi symbol (a / m) of machine ints, m odd and positive.
int jacobi(long long a, long long m)
{
    int sign = 1;
    a %= m;
    if (a < 0)
        a += m;
    while (a != 0) {
        while (a % 2 == 0) {
            a /= 2;
            const long long r = m % 8;
            if (r == 3 || r == 5)
                sign = -sign;
        }
        std::swap(a, m);
        if (a % 4 == 3 && m % 4 == 3)
            sign = -sign;
        a %= m;
    }
    return m == 1 ? sign : 0;
}

// (d / n) for an odd n, through n mod |d| and reciprocity: (-1 / n) = (-1)^((n-1)/2).
int jacobiOfSmall(long long d, const BigNumber& n)
{
    const long long magnitude = d < 0 ? -d : d;
    const int nModFour = remainderBySmall(n, 4);
    int sign = d < 0 && nModFour == 3 ? -1 : 1;
    if (magnitude % 4 == 3 && nModFour == 3)
        sign = -sign;
    return sign * jacobi(remainderBySmall(n, static_cast<int>(magnitude)), magnitude);
}

// The binary digits of a whole x >= 0, the first (1) first.
std::vector<bool> binaryDigits(BigNumber x)
{
    std::vector<bool> bits;
    while (!isZeroForm(x)) {
        bits.push_back(isOdd(x));
        if (isOdd(x))
            x = exactDifference(x, g_one);
        x = halved(x);
    }
    return std::vector<bool>(bits.rbegin(), bits.rend());
}

// n - 1 = d 2^twos (or n + 1 with `plus`), d odd.
BigNumber oddPart(const BigNumber& even, int& twos)
{
    BigNumber d = even;
    for (twos = 0; !isOdd(d); ++twos)
        d = halved(d);
    return d;
}

bool strongProbablePrimeToTwo(const Modulus& modulus, const BigNumber& n)
{
    const BigNumber minusOne = exactDifference(n, g_one);
    int twos = 0;
    const BigNumber d = oddPart(minusOne, twos);
    BigNumber x = powerIn(modulus, fromWord(2), d);
    if (compareMagnitudes(x, g_one) == 0 || compareMagnitudes(x, minusOne) == 0)
        return true;
    for (int i = 1; i < twos; ++i) {
        throwIfCancelled();
        x = modulus.square(x);
        if (compareMagnitudes(x, minusOne) == 0)
            return true;
    }
    return false;
}

// x / 2 modulo an odd n, for 0 <= x < n.
BigNumber halfModulo(const BigNumber& x, const BigNumber& n)
{
    return halved(isOdd(x) ? exactSum(x, n) : x);
}

// The strong Lucas probable-prime test with P = 1 and Q = (1 - D) / 4, (D / n) = -1:
// U_d = 0 or V_(d 2^r) = 0 mod n for some 0 <= r < twos, where n + 1 = d 2^twos.
bool strongLucasProbablePrime(const Modulus& modulus, const BigNumber& n, long long discriminant)
{
    const long long q = (1 - discriminant) / 4;
    const BigNumber qModulo = modulus.reduce(fromWord(q));
    const BigNumber dModulo = modulus.reduce(fromWord(discriminant));
    int twos = 0;
    const std::vector<bool> bits = binaryDigits(oddPart(exactSum(n, g_one), twos));
    BigNumber u = g_one;
    BigNumber v = g_one;  // V_1 = P
    BigNumber qPower = qModulo;
    const long long steps = static_cast<long long>(bits.size());
    for (std::size_t i = 1; i < bits.size(); ++i) {
        throwIfCancelled();
        reportProgress(static_cast<long long>(i), steps);
        u = modulus.product(u, v);
        v = modulus.reduce(exactDifference(v.square(), exactSum(qPower, qPower)));
        qPower = modulus.square(qPower);
        if (bits[i]) {
            BigNumber nextU = halfModulo(modulus.reduce(exactSum(u, v)), n);
            v = halfModulo(modulus.reduce(exactSum(dModulo.times(u), v)), n);
            u = std::move(nextU);
            qPower = modulus.product(qPower, qModulo);
        }
    }
    if (isZeroForm(u) || isZeroForm(v))
        return true;
    for (int r = 1; r < twos; ++r) {
        throwIfCancelled();
        v = modulus.reduce(exactDifference(v.square(), exactSum(qPower, qPower)));
        if (isZeroForm(v))
            return true;
        qPower = modulus.square(qPower);
    }
    return false;
}

// Selfridge's D: the first of 5, -7, 9, -11, ... with (D / n) = -1, or 0 when n is
// shown composite on the way (a common factor, or a square, for which none exists).
long long selfridgeDiscriminant(const BigNumber& n)
{
    // After this many tries without a -1, n is checked for being a square.
    constexpr int kTriesBeforeSquareCheck = 20;
    long long d = 5;
    for (int tries = 0;; ++tries) {
        const int symbol = jacobiOfSmall(d, n);
        if (symbol == -1)
            return d;
        if (symbol == 0 && compareMagnitudes(n, fromWord(d < 0 ? -d : d)) != 0)
            return 0;
        if (tries == kTriesBeforeSquareCheck) {
            const BigNumber root = integerSquareRoot(n);
            if (compareMagnitudes(root.square(), n) == 0)
                return 0;
        }
        d = d > 0 ? -(d + 2) : -d + 2;
    }
}

// Reduces the products of two residues, and of a residue by D.
Modulus modulusOf(const BigNumber& n)
{
    return Modulus(n, 2 * wholeDigits(n) + 2);
}

}  // namespace

bool isStrongProbablePrimeToTwo(const BigNumber& n)
{
    return strongProbablePrimeToTwo(modulusOf(n), n);
}

bool isStrongLucasProbablePrime(const BigNumber& n)
{
    const long long discriminant = selfridgeDiscriminant(n);
    return discriminant != 0 && strongLucasProbablePrime(modulusOf(n), n, discriminant);
}

bool isProbablePrime(const BigNumber& n)
{
    if (n.negative || isZeroForm(n))
        return false;
    static const std::vector<int> primes = primesBelow(kTrialPrimeBound);
    if (wholeDigits(n) <= kWordDigits)
        return isPrimeWord(toWord(n), primes);
    for (int p : primes)
        if (remainderBySmall(n, p) == 0)
            return false;
    // The two strong tests take about equal shares of the work: a power to n's bits
    // each, the Lucas steps a little dearer.
    {
        const ProgressPart part(0, 1, 2);
        if (!isStrongProbablePrimeToTwo(n))
            return false;
    }
    const ProgressPart part(1, 2, 2);
    return isStrongLucasProbablePrime(n);
}
