#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "number/big_number.h"

// Residues modulo an odd whole number n > 1 on 64-bit words in Montgomery's form
// (x R mod n, R = 2^(64 words)): a product is a word-by-word multiplication and
// reduction in one pass, with no division and no transform, which for moduli of up to
// some thousands of digits costs far less than a reduction by the reciprocal
// (integer_division.h). The modular powers of power mod and the prime test run on it.
class WordModulus {
public:
    using Residue = std::vector<std::uint64_t>;  // `words` words, least significant first

    explicit WordModulus(const BigNumber& odd);  // trimmed, odd, above 1

    // x in Montgomery's form, for a whole 0 <= x < n; and back.
    Residue residue(const BigNumber& x) const;
    BigNumber value(const Residue& r) const;

    Residue product(const Residue& a, const Residue& b) const;
    Residue sum(const Residue& a, const Residue& b) const;
    Residue difference(const Residue& a, const Residue& b) const;
    Residue half(const Residue& a) const;  // a / 2 mod n

    // a^e for e >= 0 given by its words (wordsOf), four bits at a time.
    Residue power(const Residue& a, const std::vector<std::uint64_t>& e) const;

    const Residue& one() const { return unit; }

private:
    std::vector<std::uint64_t> modulus;
    std::uint64_t inverse;  // -1 / n mod 2^64
    Residue rSquared;       // R^2 mod n, which takes a number into the form
    Residue unit;           // R mod n, the form of 1
};

// The words of a whole x >= 0, least significant first; one zero word for zero; and
// the whole number of such words.
std::vector<std::uint64_t> wordsOf(const BigNumber& x);
BigNumber numberOfWords(std::vector<std::uint64_t> words);

// Arithmetic modulo 2^bits on words (bits >= 1), which with an odd modulus makes up
// an even one: a b, a^e (e by its words) and 1 / a for an odd a.
std::vector<std::uint64_t> lowProduct(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b,
                                      std::size_t bits);
std::vector<std::uint64_t> lowPower(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& e,
                                    std::size_t bits);
std::vector<std::uint64_t> lowInverse(const std::vector<std::uint64_t>& odd, std::size_t bits);

// a b and a + b in full.
std::vector<std::uint64_t> wordProduct(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b);
std::vector<std::uint64_t> wordSum(std::vector<std::uint64_t> a, const std::vector<std::uint64_t>& b);

// Whether a residue is zero, and whether two are equal.
inline bool isZeroResidue(const WordModulus::Residue& r)
{
    for (std::uint64_t word : r)
        if (word != 0)
            return false;
    return true;
}
