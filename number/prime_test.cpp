#include "number/prime_test.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "fft/cancellation.h"
#include "number/exact_sum.h"
#include "number/integer_division.h"
#include "number/integer_square_root.h"
#include "number/integer_steps.h"
#include "number/word_modulus.h"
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

// n - 1 or n + 1 as d 2^twos with d odd, on words: the words of d.
std::vector<Word> oddPart(std::vector<Word> even, int& twos)
{
    for (twos = 0; (even[0] & 1) == 0; ++twos)
        for (std::size_t i = 0; i < even.size(); ++i)
            even[i] = (even[i] >> 1) | (i + 1 < even.size() ? even[i + 1] << 63 : 0);
    return even;
}

// The residue of a machine int, of either sign, modulo n.
WordModulus::Residue residueOfSmall(const WordModulus& modulus, const BigNumber& n, long long value)
{
    return modulus.residue(floorDivision(fromWord(value), n).remainder);
}

bool strongProbablePrimeToTwo(const WordModulus& modulus, const BigNumber& n)
{
    const BigNumber nMinusOne = exactDifference(n, g_one);
    int twos = 0;
    const std::vector<Word> d = oddPart(wordsOf(nMinusOne), twos);
    const WordModulus::Residue minusOne = modulus.residue(nMinusOne);
    WordModulus::Residue x = modulus.power(residueOfSmall(modulus, n, 2), d);
    if (x == modulus.one() || x == minusOne)
        return true;
    for (int i = 1; i < twos; ++i) {
        throwIfCancelled();
        x = modulus.product(x, x);
        if (x == minusOne)
            return true;
    }
    return false;
}

// V_2k = V_k^2 - 2 Q^k, and Q^2k: the doubling step of the Lucas sequence.
void doubleIndex(const WordModulus& modulus, WordModulus::Residue& v, WordModulus::Residue& qPower)
{
    v = modulus.difference(modulus.product(v, v), modulus.sum(qPower, qPower));
    qPower = modulus.product(qPower, qPower);
}

// The strong Lucas probable-prime test with P = 1 and Q = (1 - D) / 4, (D / n) = -1:
// U_d = 0 or V_(d 2^r) = 0 mod n for some 0 <= r < twos, where n + 1 = d 2^twos. The
// index doubles bit by bit from the first of d: U_2k = U_k V_k, and for a one bit
// U_(k+1) = (P U_k + V_k) / 2, V_(k+1) = (D U_k + P V_k) / 2.
bool strongLucasProbablePrime(const WordModulus& modulus, const BigNumber& n, long long discriminant)
{
    const WordModulus::Residue q = residueOfSmall(modulus, n, (1 - discriminant) / 4);
    const WordModulus::Residue d = residueOfSmall(modulus, n, discriminant);
    int twos = 0;
    const std::vector<Word> index = oddPart(wordsOf(exactSum(n, g_one)), twos);
    long long bit = static_cast<long long>(index.size()) * 64 - 1;
    while (((index[static_cast<std::size_t>(bit / 64)] >> (bit % 64)) & 1) == 0)
        --bit;
    WordModulus::Residue u = modulus.one();
    WordModulus::Residue v = modulus.one();  // V_1 = P
    WordModulus::Residue qPower = q;
    const long long steps = bit;
    while (bit-- > 0) {
        throwIfCancelled();
        reportProgress(steps - bit, steps + 1);
        u = modulus.product(u, v);
        doubleIndex(modulus, v, qPower);
        if ((index[static_cast<std::size_t>(bit / 64)] >> (bit % 64)) & 1) {
            WordModulus::Residue next = modulus.half(modulus.sum(u, v));
            v = modulus.half(modulus.sum(modulus.product(d, u), v));
            u = std::move(next);
            qPower = modulus.product(qPower, q);
        }
    }
    if (isZeroResidue(u) || isZeroResidue(v))
        return true;
    for (int r = 1; r < twos; ++r) {
        throwIfCancelled();
        doubleIndex(modulus, v, qPower);
        if (isZeroResidue(v))
            return true;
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

}  // namespace

bool isStrongProbablePrimeToTwo(const BigNumber& n)
{
    return strongProbablePrimeToTwo(WordModulus(n), n);
}

bool isStrongLucasProbablePrime(const BigNumber& n)
{
    const long long discriminant = selfridgeDiscriminant(n);
    return discriminant != 0 && strongLucasProbablePrime(WordModulus(n), n, discriminant);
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
