#include "number/power_mod.h"

#include <cstdint>
#include <vector>

#include "fft/cancellation.h"
#include "number/exact_sum.h"
#include "number/integer_division.h"
#include "number/integer_steps.h"
#include "number/word_modulus.h"
#include "number/work_context.h"

namespace {

// The powers x^0 .. x^9 of one decimal digit of the exponent.
constexpr int kDigitPowers = 10;

}  // namespace

// Decimal digits of y from the first: r = r^10 x^d at each digit d, with r^10 as
// ((r^2)^2 r)^2, so no conversion of y to binary is needed.
BigNumber powerIn(const Modulus& modulus, const BigNumber& x, const BigNumber& y)
{
    BigNumber powers[kDigitPowers];
    powers[0] = modulus.reduce(g_one);
    for (int d = 1; d < kDigitPowers; ++d)
        powers[d] = modulus.product(powers[d - 1], x);
    const long long digits = wholeDigits(y);
    BigNumber r = powers[0];
    for (long long power = digits - 1; power >= 0; --power) {
        throwIfCancelled();
        reportProgress(digits - 1 - power, digits);
        if (power < digits - 1) {
            const BigNumber fifth = modulus.product(modulus.square(modulus.square(r)), r);
            r = modulus.square(fifth);
        }
        const int d = static_cast<int>(digitAtPower(y, power));
        if (d != 0)
            r = power == digits - 1 ? powers[d] : modulus.product(r, powers[d]);
    }
    return r;
}

namespace {

// base^y mod m on words, 0 <= base < m: m = 2^k o with o odd, the power modulo o in
// Montgomery's form and modulo 2^k by truncated products, joined by the Chinese
// remainder theorem as r_o + o ((r_2 - r_o) / o mod 2^k).
BigNumber powerOnWords(const BigNumber& base, const BigNumber& y, const BigNumber& m)
{
    std::vector<std::uint64_t> odd = wordsOf(m);
    std::size_t twos = 0;
    for (; (odd[0] & 1) == 0; ++twos)
        for (std::size_t i = 0; i < odd.size(); ++i)
            odd[i] = (odd[i] >> 1) | (i + 1 < odd.size() ? odd[i + 1] << 63 : 0);
    const std::vector<std::uint64_t> exponent = wordsOf(y);
    const BigNumber oddModulus = numberOfWords(odd);
    std::vector<std::uint64_t> oddPower{0};
    if (compareMagnitudes(oddModulus, g_one) != 0) {
        const WordModulus modulus(oddModulus);
        const BigNumber reduced = floorDivision(base, oddModulus).remainder;
        oddPower = wordsOf(modulus.value(modulus.power(modulus.residue(reduced), exponent)));
    }
    if (twos == 0)
        return numberOfWords(oddPower);
    const std::vector<std::uint64_t> evenPower = lowPower(wordsOf(base), exponent, twos);
    // (r_2 - r_o) mod 2^k: r_2 + (2^k - r_o) = r_2 + ~r_o + 1
    std::vector<std::uint64_t> negated = oddPower;
    negated.resize((twos + 63) / 64, 0);
    for (std::uint64_t& word : negated)
        word = ~word;
    const std::vector<std::uint64_t> gap =
        lowProduct(wordSum(wordSum(negated, evenPower), std::vector<std::uint64_t>{1}), lowInverse(odd, twos), twos);
    return numberOfWords(wordSum(oddPower, wordProduct(odd, gap)));
}

}  // namespace

// A modulus of up to kWordModulusDigits digits takes the powers on machine words
// (word_modulus.h); a longer one, the reductions by its reciprocal.
BigNumber powerModulo(const BigNumber& x, const BigNumber& y, const BigNumber& m)
{
    const BigNumber magnitude = magnitudeOf(m);
    const BigNumber base = floorDivision(x, magnitude).remainder;
    BigNumber r;
    if (wholeDigits(magnitude) <= kWordModulusDigits)
        r = powerOnWords(base, y, magnitude);
    else
        r = powerIn(Modulus(magnitude, 2 * wholeDigits(magnitude)), base, y);
    if (m.negative && !isZeroForm(r))
        r = exactDifference(r, magnitude);
    return r;
}
