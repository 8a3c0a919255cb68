// Lehmer's gcd steps: the quotients of the leading digits of a and b are those of the
// whole numbers as long as they stay the same when the leading digits are moved by the
// most the cut-off tail can be worth, so a run of them, gathered in a matrix of small
// entries, is applied to the whole numbers in one linear pass instead of one pass a
// quotient.
#include "number/integer_lehmer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "fft/cancellation.h"
#include "number/integer_division.h"
#include "number/integer_steps.h"

namespace {

// Whole numbers in words of kBaseDigits digits, least significant first, without
// leading zero words (zero has none).
using Words = std::vector<std::uint32_t>;
constexpr int kBaseDigits = 9;  // digits
constexpr long long kBase = 1000000000;

// Bound on the magnitudes of a pass's matrix entries: two of them times a word, plus a
// carry, stay within a signed 64-bit sum.
constexpr long long kCofactorLimit = 1LL << 31;

// The leading digits read for a pass: below 10^18, so their sums with the cofactors
// fit a signed word.
constexpr int kLeadingDigits = 18;  // digits

long long powerOfTen(long long exponent)
{
    long long power = 1;
    for (long long i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

void trimWords(Words& x)
{
    while (!x.empty() && x.back() == 0)
        x.pop_back();
}

long long digitsOf(const Words& x)
{
    if (x.empty())
        return 0;
    long long digits = kBaseDigits * static_cast<long long>(x.size() - 1);
    for (std::uint32_t top = x.back(); top > 0; top /= 10)
        ++digits;
    return digits;
}

Words toWords(const BigNumber& x)
{
    Words words;
    if (isZeroForm(x))
        return words;
    words.assign(static_cast<std::size_t>((wholeDigits(x) + kBaseDigits - 1) / kBaseDigits), 0);
    for (int i = 0; i < x.length; ++i) {
        const long long power = static_cast<long long>(x.exponent) - i;
        words[static_cast<std::size_t>(power / kBaseDigits)] +=
            static_cast<std::uint32_t>(x.digits[i]) * static_cast<std::uint32_t>(powerOfTen(power % kBaseDigits));
    }
    trimWords(words);
    return words;
}

BigNumber fromWords(const Words& x)
{
    const long long length = digitsOf(x);
    if (length == 0)
        return BigNumber();
    BigNumber number = BigNumber::ofLength(static_cast<int>(length), static_cast<int>(length - 1));
    long long index = length - 1;
    for (std::uint32_t word : x)
        for (int place = 0; place < kBaseDigits && index >= 0; ++place, --index, word /= 10)
            number.digits[index] = static_cast<double>(word % 10);
    trimInPlace(number);
    return number;
}

// floor(x / 10^shift), which the caller knows to be below 10^kLeadingDigits.
long long leadingValue(const Words& x, long long shift)
{
    const std::size_t first = static_cast<std::size_t>(shift / kBaseDigits);
    if (first >= x.size())
        return 0;
    const long long cut = powerOfTen(shift % kBaseDigits);
    long long value = x[first] / cut;
    long long scale = kBase / cut;
    for (std::size_t i = first + 1; i < x.size(); ++i) {
        value += static_cast<long long>(x[i]) * scale;
        if (i + 1 < x.size())
            scale *= kBase;
    }
    return value;
}

// The word and carry of a sum of a pass: offset by a multiple of the base that makes
// it positive, so that the division by the base is the cheap unsigned one.
constexpr std::uint64_t kOffsetCarries = 5000000000ULL;  // * kBase > any |sum|

inline std::uint32_t settle(long long sum, long long& carry)
{
    const std::uint64_t offset = static_cast<std::uint64_t>(sum) + kOffsetCarries * kBase;
    carry = static_cast<long long>(offset / kBase) - static_cast<long long>(kOffsetCarries);
    return static_cast<std::uint32_t>(offset % kBase);
}

void finish(Words& out, long long carry)
{
    for (; carry > 0; carry /= kBase)
        out.push_back(static_cast<std::uint32_t>(carry % kBase));
    trimWords(out);
}

// (outX, outY) = (a x + b y, c x + d y) in one pass, for entries of magnitude below
// kCofactorLimit, which the caller knows to give results >= 0.
void combine(long long a, long long b, long long c, long long d, const Words& x, const Words& y,
             Words& outX, Words& outY)
{
    const std::size_t shorter = std::min(x.size(), y.size());
    const std::size_t longer = std::max(x.size(), y.size());
    outX.resize(longer);
    outY.resize(longer);
    long long carryX = 0;
    long long carryY = 0;
    for (std::size_t i = 0; i < shorter; ++i) {
        const long long xi = x[i];
        const long long yi = y[i];
        outX[i] = settle(carryX + a * xi + b * yi, carryX);
        outY[i] = settle(carryY + c * xi + d * yi, carryY);
    }
    const bool xLonger = x.size() > y.size();
    const Words& rest = xLonger ? x : y;
    const long long restX = xLonger ? a : b;
    const long long restY = xLonger ? c : d;
    for (std::size_t i = shorter; i < longer; ++i) {
        outX[i] = settle(carryX + restX * rest[i], carryX);
        outY[i] = settle(carryY + restY * rest[i], carryY);
    }
    finish(outX, carryX);
    finish(outY, carryY);
}

// x >= y; x = x - y.
void subtractInPlace(Words& x, const Words& y)
{
    long long borrow = 0;
    for (std::size_t i = 0; i < x.size() && (i < y.size() || borrow != 0); ++i) {
        long long difference = static_cast<long long>(x[i]) - borrow - (i < y.size() ? y[i] : 0);
        borrow = difference < 0 ? 1 : 0;
        x[i] = static_cast<std::uint32_t>(difference + borrow * kBase);
    }
    trimWords(x);
}

int compareWords(const Words& x, const Words& y)
{
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    for (std::size_t i = x.size(); i-- > 0;)
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    return 0;
}

// The Euclidean steps in words: the pair, and the magnitudes of the steps' product,
// whose entry (row, column) has the sign (-1)^(steps + row + column) (a step maps the
// rows (r0, r1) to (r1, r0 - q r1), so every product has that checkerboard of signs
// and its rows combine by sums of magnitudes).
class WordEuclid {
public:
    WordEuclid(const BigNumber& a, const BigNumber& b, bool keepMatrix)
        : u(toWords(a)), v(toWords(b)), keep(keepMatrix)
    {
        if (keep) {
            rows[0][0] = {1};
            rows[1][1] = {1};
        }
    }

    // Until v < 10^digits.
    void run(long long digits)
    {
        while (digitsOf(v) > digits) {
            throwIfCancelled();
            if (!lehmerPass(digits))
                singleStep();
        }
    }

    void result(BigNumber& a, BigNumber& b, GcdReduction* m) const
    {
        a = fromWords(u);
        b = fromWords(v);
        if (!m)
            return;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                BigNumber& entry = m->m[row][column];
                entry = fromWords(rows[row][column]);
                entry.negative = !isZeroForm(entry) && (steps + row + column) % 2 != 0;
            }
    }

private:
    // Knuth's algorithm L on the leading digits, the steps taken only while v stays
    // at least 10^digits before each; false when not one step was sure.
    bool lehmerPass(long long digits)
    {
        const long long shift = std::max(0LL, digitsOf(u) - kLeadingDigits);
        long long x = leadingValue(u, shift);
        long long y = leadingValue(v, shift);
        long long a = 1, b = 0, c = 0, d = 1;
        int taken = 0;
        for (;;) {
            if (taken > 0 && digits > 0) {
                // v's true value exceeds (y - |c| - |d|) 10^shift.
                const long long needed = digits - shift;
                if (needed > kLeadingDigits || y - std::abs(c) - std::abs(d) < powerOfTen(std::max(0LL, needed)))
                    break;
            }
            if (y + c == 0 || y + d == 0)
                break;
            const long long q = (x + a) / (y + c);
            if (q != (x + b) / (y + d) || q >= kCofactorLimit)
                break;
            const long long nextC = a - q * c;
            const long long nextD = b - q * d;
            if (std::abs(nextC) >= kCofactorLimit || std::abs(nextD) >= kCofactorLimit)
                break;
            a = c;
            b = d;
            c = nextC;
            d = nextD;
            const long long nextY = x - q * y;
            x = y;
            y = nextY;
            ++taken;
        }
        if (taken == 0)
            return false;
        combine(a, b, c, d, u, v, scratch[0], scratch[1]);
        std::swap(u, scratch[0]);
        std::swap(v, scratch[1]);
        if (keep)
            combineRows(std::abs(a), std::abs(b), std::abs(c), std::abs(d));
        steps += taken;
        return true;
    }

    // One exact step (u, v) = (v, u mod v): a word quotient when u / v has few digits,
    // else the division of whole numbers.
    void singleStep()
    {
        const long long gap = digitsOf(u) - digitsOf(v);
        if (gap < kBaseDigits) {
            const long long shift = std::max(0LL, digitsOf(u) - kLeadingDigits);
            const long long estimate = leadingValue(u, shift) / leadingValue(v, shift);
            // The estimate is at most one above the quotient: start below it.
            long long q = estimate > 0 ? estimate - 1 : 0;
            combine(0, 1, 1, -q, u, v, scratch[0], scratch[1]);
            while (compareWords(scratch[1], v) >= 0) {
                subtractInPlace(scratch[1], v);
                ++q;
            }
            std::swap(u, scratch[0]);
            std::swap(v, scratch[1]);
            if (keep)
                combineRows(0, 1, 1, q);
        } else {
            QuotientAndRemainder step = divisionOfMagnitudes(fromWords(u), fromWords(v));
            std::swap(u, v);
            v = toWords(step.remainder);
            if (keep)
                for (int column = 0; column < 2; ++column) {
                    Words lower = toWords(
                        fromWords(rows[0][column]).plus(step.quotient.times(fromWords(rows[1][column]))));
                    std::swap(rows[0][column], rows[1][column]);
                    rows[1][column] = std::move(lower);
                }
        }
        ++steps;
    }

    // The rows' magnitudes times the magnitudes of a product of steps.
    void combineRows(long long a, long long b, long long c, long long d)
    {
        for (int column = 0; column < 2; ++column) {
            combine(a, b, c, d, rows[0][column], rows[1][column], scratch[0], scratch[1]);
            std::swap(rows[0][column], scratch[0]);
            std::swap(rows[1][column], scratch[1]);
        }
    }

    Words u;
    Words v;
    bool keep;
    Words rows[2][2];
    long long steps = 0;
    Words scratch[2];
};

}  // namespace

void reduceByWords(BigNumber& a, BigNumber& b, long long digits, GcdReduction* m)
{
    WordEuclid euclid(a, b, m != nullptr);
    euclid.run(digits);
    euclid.result(a, b, m);
}
