/*
 * Converts whole numbers between decimal digits and little-endian 64-bit words, and computes on
 * words modulo an odd n in Montgomery's form or modulo a power of two. The constructor derives
 * -1/n mod 2^64, R mod n and R^2 mod n once. residue enters the form by a product with R^2,
 * product multiplies and divides by R in one pass, and value leaves the form by a product with
 * plain 1. So each Residue passed in needs the modulus's word count and a value below n. power is
 * built on product; the low functions truncate to 2^bits instead.
 */
#include "number/word_modulus.h"

#include <cstddef>

#include "fft/cancellation.h"
#include "number/integer_steps.h"
#include "number/work_context.h"

namespace {

using Word = std::uint64_t;
using Wide = unsigned __int128;

// Decimal digits that a word takes at a time: 10^19 < 2^64.
constexpr int kDigitsPerWord = 19;
// numberOfWords divides by this to peel off 19 decimal digits at a time; it fits a Word since 2^64
// is about 1.8 x 10^19.
constexpr Word kWordTen = 10000000000000000000ULL;  // 10^19

// Bits of the exponent taken at each step of a power, and the powers kept for them.
constexpr int kWindowBits = 4;
// One kept power a^0 .. a^15 for each value a four-bit window can take.
constexpr int kWindowPowers = 1 << kWindowBits;

// a >= b on `count` words.
bool atLeast(const Word* a, const Word* b, std::size_t count)
{
    // Compares from the most significant word down; all words equal counts as at least.
    for (std::size_t i = count; i-- > 0;)
        if (a[i] != b[i])
            return a[i] > b[i];
    return true;
}

// a -= b on `count` words; the borrow out.
Word subtractWords(Word* a, const Word* b, std::size_t count)
{
    Word borrow = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The difference wraps modulo 2^128, so a result below zero leaves the high word all ones,
        // which becomes the borrow.
        const Wide d = static_cast<Wide>(a[i]) - b[i] - borrow;
        a[i] = static_cast<Word>(d);
        borrow = static_cast<Word>(d >> 64) != 0 ? 1 : 0;
    }
    return borrow;
}

// a += b on `count` words; the carry out.
Word addWords(Word* a, const Word* b, std::size_t count)
{
    Word carry = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Wide s = static_cast<Wide>(a[i]) + b[i] + carry;
        a[i] = static_cast<Word>(s);
        // The carry is 0 or 1, since two words and a carry of 1 stay below 2^65.
        carry = static_cast<Word>(s >> 64);
    }
    return carry;
}

}  // namespace

std::vector<Word> wordsOf(const BigNumber& x)
{
    // Starts from one zero word, so zero yields exactly one word.
    std::vector<Word> words(1, 0);
    const long long digits = wholeDigits(x);
    for (long long first = digits - 1; first >= 0; first -= kDigitsPerWord) {
        Word chunk = 0;
        Word scale = 1;
        // The last chunk stops at the units digit: for 25 digits the chunks are powers 24..6, with
        // scale 10^19, then 5..0, with scale 10^6.
        const long long last = first - kDigitsPerWord + 1 > 0 ? first - kDigitsPerWord + 1 : 0;
        for (long long power = first; power >= last; --power) {
            chunk = chunk * 10 + static_cast<Word>(digitAtPower(x, power));
            scale *= 10;
        }
        Word carry = chunk;  // words = words x scale + chunk
        for (Word& word : words) {
            // A Horner step. t stays below 2^128 because word and scale are each below 2^64, and
            // the carry out stays below scale.
            const Wide t = static_cast<Wide>(word) * scale + carry;
            word = static_cast<Word>(t);
            carry = static_cast<Word>(t >> 64);
        }
        if (carry != 0)
            words.push_back(carry);
    }
    return words;
}

WordModulus::WordModulus(const BigNumber& odd) : modulus(wordsOf(odd))
{
    // An odd x has x*x = 1 mod 8, so the start is right to 3 bits. Each pass doubles that (3, 6,
    // 12, 24, 48, 96), so six passes cover all 64 bits.
    Word x = modulus[0];  // Newton's iteration for 1 / n mod 2^64, n odd
    Word y = x;
    for (int i = 0; i < 6; ++i)
        y *= 2 - x * y;
    // Negated so that product's m = t[0] * inverse makes t + m n divisible by 2^64.
    inverse = 0 - y;
    // 2^(128 words) mod n, by doublings from 1.
    const std::size_t words = modulus.size();
    // The extra word holds the bit each doubling shifts out of the top.
    Residue r(words + 1, 0);
    r[0] = 1;
    for (std::size_t bit = 0; bit < 128 * words; ++bit) {
        if (bit % 4096 == 0)
            throwIfCancelled();
        Word carry = 0;
        for (std::size_t i = 0; i < words + 1; ++i) {
            const Word next = r[i] >> 63;
            r[i] = (r[i] << 1) | carry;
            carry = next;
        }
        // r was below n, so 2r is below 2n and one subtraction brings it below n again; the borrow
        // clears the top word.
        if (r[words] != 0 || atLeast(r.data(), modulus.data(), words)) {
            const Word borrow = subtractWords(r.data(), modulus.data(), words);
            r[words] -= borrow;
        }
        // After 64 * words doublings r is R mod n, the form of 1; the remaining doublings go on to
        // R^2 mod n.
        if (bit + 1 == 64 * words)
            unit.assign(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(words));
    }
    rSquared.assign(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(words));
}

// a b / R mod n, word by word (coarsely integrated operand scanning).
WordModulus::Residue WordModulus::product(const Residue& a, const Residue& b) const
{
    // Besides k words, t keeps two more for the carries of each pass. With a and b below n, the
    // result stays below 2n.
    const std::size_t k = modulus.size();
    std::vector<Word> t(k + 2, 0);
    // Each pass adds a * b[i], then adds m n to clear the lowest word and shifts down one word.
    // After k passes the sum has been divided by R exactly.
    for (std::size_t i = 0; i < k; ++i) {
        Word carry = 0;
        for (std::size_t j = 0; j < k; ++j) {
            const Wide s = static_cast<Wide>(a[j]) * b[i] + t[j] + carry;
            t[j] = static_cast<Word>(s);
            carry = static_cast<Word>(s >> 64);
        }
        Wide s = static_cast<Wide>(t[k]) + carry;
        t[k] = static_cast<Word>(s);
        t[k + 1] = static_cast<Word>(s >> 64);
        // This m makes t[0] + m * modulus[0] = 0 mod 2^64, so only the carry of the lowest word is
        // kept.
        const Word m = t[0] * inverse;
        s = static_cast<Wide>(m) * modulus[0] + t[0];
        carry = static_cast<Word>(s >> 64);
        for (std::size_t j = 1; j < k; ++j) {
            s = static_cast<Wide>(m) * modulus[j] + t[j] + carry;
            t[j - 1] = static_cast<Word>(s);
            carry = static_cast<Word>(s >> 64);
        }
        s = static_cast<Wide>(t[k]) + carry;
        t[k - 1] = static_cast<Word>(s);
        t[k] = t[k + 1] + static_cast<Word>(s >> 64);
    }
    // One subtraction suffices because the result is below 2n.
    if (t[k] != 0 || atLeast(t.data(), modulus.data(), k))
        subtractWords(t.data(), modulus.data(), k);
    t.resize(k);
    return t;
}

WordModulus::Residue WordModulus::residue(const BigNumber& x) const
{
    Residue words = wordsOf(x);
    // Pads to the k words that product reads.
    words.resize(modulus.size(), 0);
    return product(words, rSquared);
}

BigNumber WordModulus::value(const Residue& r) const
{
    Residue one(modulus.size(), 0);
    one[0] = 1;
    // The product with plain 1 divides by R, turning x R back into x.
    return numberOfWords(product(r, one));
}

// Digits from the last, 19 at a time, by divisions of the words by 10^19.
BigNumber numberOfWords(std::vector<Word> words)
{
    // Each pass divides the words by 10^19 from the top word down; the remainder is the next 19
    // lowest digits, so chunks come least significant first.
    std::vector<Word> chunks;
    while (!isZeroResidue(words)) {
        throwIfCancelled();
        Word remainder = 0;
        for (std::size_t i = words.size(); i-- > 0;) {
            // The remainder is below 10^19, so this quotient fits one word.
            const Wide t = (static_cast<Wide>(remainder) << 64) | words[i];
            words[i] = static_cast<Word>(t / kWordTen);
            remainder = static_cast<Word>(t % kWordTen);
        }
        chunks.push_back(remainder);
    }
    if (chunks.empty())
        return BigNumber();
    const int length = static_cast<int>(chunks.size()) * kDigitsPerWord;
    // Every chunk is written as exactly 19 digits, leading zeros included. The exponent length - 1
    // puts the last digit at the units place: words {5} give 18 zeros and a 5, which trimInPlace
    // cuts to 5.
    BigNumber number = BigNumber::ofLength(length, length - 1);
    int at = length - 1;
    for (Word chunk : chunks)
        for (int i = 0; i < kDigitsPerWord; ++i, chunk /= 10)
            number.digits[at--] = static_cast<double>(chunk % 10);
    trimInPlace(number);
    return number;
}

WordModulus::Residue WordModulus::sum(const Residue& a, const Residue& b) const
{
    // With a and b below n the sum is below 2n, so a carry or a value of at least n needs one
    // subtraction.
    Residue s = a;
    const Word carry = addWords(s.data(), b.data(), s.size());
    if (carry != 0 || atLeast(s.data(), modulus.data(), s.size()))
        subtractWords(s.data(), modulus.data(), s.size());
    return s;
}

WordModulus::Residue WordModulus::difference(const Residue& a, const Residue& b) const
{
    Residue d = a;
    // A borrow means a < b; adding n then wraps the words back to a - b + n.
    if (subtractWords(d.data(), b.data(), d.size()) != 0)
        addWords(d.data(), modulus.data(), d.size());
    return d;
}

WordModulus::Residue WordModulus::half(const Residue& a) const
{
    Residue h = a;
    Word carry = 0;
    // For odd a, a + n is even because n is odd, and (a + n) / 2 is below n. The carry out of that
    // sum becomes the top bit of the shift.
    if (h[0] & 1)
        carry = addWords(h.data(), modulus.data(), h.size());
    for (std::size_t i = 0; i < h.size(); ++i) {
        const Word next = i + 1 < h.size() ? h[i + 1] : carry;
        // Shifts right one bit, pulling in the low bit of the next word, or the carry for the top
        // word.
        h[i] = (h[i] >> 1) | (next << 63);
    }
    return h;
}

WordModulus::Residue WordModulus::power(const Residue& a, const std::vector<Word>& e) const
{
    Residue powers[kWindowPowers];
    powers[0] = unit;
    // powers[i] is a^i in the form, since unit is the form of 1.
    for (int i = 1; i < kWindowPowers; ++i)
        powers[i] = product(powers[i - 1], a);
    Residue r = unit;
    // Each exponent word gives 16 windows, scanned from the highest.
    const std::size_t windows = e.size() * 64 / kWindowBits;
    // Until the first nonzero window r stays 1, so squarings are skipped; e = 0 gives unit. For e
    // = 0x13, window 1 sets r = a, and window 0 squares four times and multiplies by a^3, giving
    // a^19.
    bool started = false;
    for (std::size_t w = windows; w-- > 0;) {
        throwIfCancelled();
        reportProgress(static_cast<long long>(windows - w), static_cast<long long>(windows));
        const std::size_t bit = w * kWindowBits;
        const int window = static_cast<int>((e[bit / 64] >> (bit % 64)) & (kWindowPowers - 1));
        if (started)
            for (int i = 0; i < kWindowBits; ++i)
                r = product(r, r);
        if (window != 0) {
            r = started ? product(r, powers[window]) : powers[window];
            started = true;
        }
    }
    return r;
}

namespace {

// Cuts words to their value modulo 2^bits.
std::vector<Word> cutToBits(std::vector<Word> words, std::size_t bits)
{
    // For bits = 70, two words are kept and the top one is masked to 6 bits.
    const std::size_t count = (bits + 63) / 64;
    words.resize(count, 0);
    if (bits % 64 != 0)
        words[count - 1] &= (Word{1} << (bits % 64)) - 1;
    return words;
}

}  // namespace

std::vector<Word> wordProduct(const std::vector<Word>& a, const std::vector<Word>& b)
{
    // The result has a.size() + b.size() words, and its high words may be zero.
    std::vector<Word> p(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        Word carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const Wide t = static_cast<Wide>(a[i]) * b[j] + p[i + j] + carry;
            p[i + j] = static_cast<Word>(t);
            carry = static_cast<Word>(t >> 64);
        }
        // Earlier rows wrote only below this word, so assigning the carry loses nothing.
        p[i + b.size()] = carry;
    }
    return p;
}

std::vector<Word> wordSum(std::vector<Word> a, const std::vector<Word>& b)
{
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    std::vector<Word> padded = b;
    padded.resize(a.size(), 0);
    // Both operands are padded to the longer length; a final carry adds one word.
    if (addWords(a.data(), padded.data(), a.size()) != 0)
        a.push_back(1);
    return a;
}

std::vector<Word> lowProduct(const std::vector<Word>& a, const std::vector<Word>& b, std::size_t bits)
{
    const std::size_t count = (bits + 63) / 64;
    std::vector<Word> p(count, 0);
    // Only terms with i + j < count are formed; words above count cannot change the value modulo
    // 2^bits.
    for (std::size_t i = 0; i < count && i < a.size(); ++i) {
        Word carry = 0;
        for (std::size_t j = 0; i + j < count && j < b.size(); ++j) {
            const Wide t = static_cast<Wide>(a[i]) * b[j] + p[i + j] + carry;
            p[i + j] = static_cast<Word>(t);
            carry = static_cast<Word>(t >> 64);
        }
        if (i + b.size() < count)
            p[i + b.size()] = carry;
    }
    return cutToBits(std::move(p), bits);
}

std::vector<Word> lowPower(const std::vector<Word>& a, const std::vector<Word>& e, std::size_t bits)
{
    // Left to right, one squaring per exponent bit and a product for each set bit; leading zero
    // bits only square 1.
    std::vector<Word> r = cutToBits(std::vector<Word>{1}, bits);
    const std::vector<Word> base = cutToBits(a, bits);
    for (std::size_t bit = e.size() * 64; bit-- > 0;) {
        throwIfCancelled();
        r = lowProduct(r, r, bits);
        if ((e[bit / 64] >> (bit % 64)) & 1)
            r = lowProduct(r, base, bits);
    }
    return r;
}

// Newton's iteration y (2 - a y), each pass doubling the bits that are right; an odd
// a is its own inverse to three bits.
std::vector<Word> lowInverse(const std::vector<Word>& odd, std::size_t bits)
{
    std::vector<Word> y = cutToBits(odd, bits);
    // right counts the bits known correct, 3, 6, 12 and so on, doubling each pass until it reaches
    // bits.
    for (std::size_t right = 3; right < bits; right *= 2) {
        std::vector<Word> twoMinus = lowProduct(odd, y, bits);  // 2 - a y = -(a y) + 2
        for (Word& word : twoMinus)
            word = ~word;
        const std::vector<Word> three = cutToBits(std::vector<Word>{3}, bits);
        twoMinus = cutToBits(wordSum(std::move(twoMinus), three), bits);
        y = lowProduct(y, twoMinus, bits);
    }
    return y;
}
