#include "functions/exact_power.h"

#include <cmath>
#include <optional>

#include "functions/enclosure_steps.h"
#include "number/exact_sum.h"

namespace {

constexpr double kLog10Of2 = 0.30102999566398120;
// Beyond this many decimals of y, q >= 2^k exceeds what any x of at most 10^8
// digits could be a q-th power of.
constexpr int kMostDecimals = 30;
// Digits asked beyond the root's own when it is estimated.
constexpr int kRootGuardDigits = 10;

// The significant digits of a trimmed number as an integer.
BigNumber integerDigits(const BigNumber& trimmed)
{
    BigNumber integer(trimmed);
    integer.negative = 0;
    integer.exponent = integer.length - 1;
    return integer;
}

// The integer's value modulo 10^count (count <= 30), from its last digits.
unsigned __int128 lastDigits(const BigNumber& integer, int count)
{
    unsigned __int128 value = 0;
    for (int i = std::max(0, integer.length - count); i < integer.length; ++i)
        value = value * 10 + static_cast<unsigned>(integer.digits[i]);
    return value;
}

// How many times 2^1, 2^2, ... (or 5^...) divide the integer, up to `most`: 2^j
// divides it when it divides its last j digits, since 2^j divides 10^j.
int divisions(const BigNumber& integer, unsigned factor, int most)
{
    int count = 0;
    unsigned __int128 power = 1;
    while (count < most) {
        power *= factor;
        if (lastDigits(integer, count + 1) % power != 0)
            break;
        ++count;
    }
    return count;
}

// The integer u with u^k = n, or nothing.
std::optional<BigNumber> exactRoot(const BigNumber& n, int k)
{
    const BigNumber estimate = n.nthRoot(k, kRootGuardDigits);
    BigNumber halfUnit("0.5");
    const BigNumber u = cutAtPower(exactSum(estimate, halfUnit), 0);
    if (leadingZeroDigits(u) == u.length)
        return std::nullopt;
    const BigNumber back = u.integerPower(k, 0);
    if (!isZeroForm(exactDifference(back, n)))
        return std::nullopt;
    return u;
}

bool isPowerOf(const BigNumber& integer, int prime)
{
    BigNumber rest(integer);
    while (!(rest.length == 1 && rest.digits[0] == 1.0)) {
        if (lastDigits(rest, 1) % static_cast<unsigned>(prime) != 0)
            return false;
        rest = rest.dividedByInt(prime);
        rest.trim();
        if (lastPower(rest) < 0)
            return false;
    }
    return true;
}

}  // namespace

bool exactPower(const BigNumber& x, const BigNumber& y, int precision, BigNumber& power)
{
    const long long decimals = -lastPower(y);
    if (decimals > kMostDecimals)
        return false;
    const int k = static_cast<int>(decimals);
    const BigNumber yDigits = integerDigits(y);
    const int a = k - divisions(yDigits, 2, k);
    const int b = k - divisions(yDigits, 5, k);
    const double q = std::pow(2.0, a) * std::pow(5.0, b);
    BigNumber u = integerDigits(x);
    const long long s = lastPower(x);
    const bool unit = u.length == 1 && u.digits[0] == 1.0;
    if (unit && s == 0) {
        power = BigNumber(1);  // 1^y
        return true;
    }
    if (!unit && q * kLog10Of2 > u.length + 1.0)
        return false;
    if (q > 4.0e9 || static_cast<double>(s) / q != std::floor(static_cast<double>(s) / q))
        return false;
    // x^y = w^|p| 10^k with w = u, or 1/u = 5^i / 10^i for u = 2^i (and likewise for
    // 5), which has fewer than 2.4 times u's digits: a result of at most shown + 1
    // digits needs u below 2.4 (shown + 2) digits, and M = u^q below q times that.
    const int shown = precision < 1 ? 1 : precision;
    if (!unit && u.length > q * 2.4 * (shown + 2.0))
        return false;
    for (int i = 0; !unit && i < a + b; ++i) {
        std::optional<BigNumber> root = exactRoot(u, i < a ? 2 : 5);
        if (!root)
            return false;
        u = std::move(*root);
    }
    // x^y = (u 10^(s/q))^p with p = y q, whole.
    BigNumber p = y.times(BigNumber(static_cast<int>(q)));
    p.trim();
    const long long shift = s / static_cast<long long>(q);
    if (unit) {
        // A power of ten: x^y = 10^(shift p), exact when it fits.
        power = powerOfTenNumber(shift * integerPart(p));
        return true;
    }
    BigNumber base = u;
    base.exponent += static_cast<int>(shift);
    if (p.negative) {
        const bool ofTwo = isPowerOf(u, 2);
        if (!ofTwo && !isPowerOf(u, 5))
            return false;
        // 1/u is a decimal: 1/2^i = 5^i / 10^i, and likewise for 5.
        BigNumber inverse(1);
        int exponentOfInverse = 0;
        for (BigNumber rest(u); !(rest.length == 1 && rest.digits[0] == 1.0); --exponentOfInverse) {
            rest = rest.dividedByInt(ofTwo ? 2 : 5);
            rest.trim();
            inverse.multiplyByInt(ofTwo ? 5 : 2);
        }
        inverse.exponent += exponentOfInverse - static_cast<int>(shift);
        inverse.trim();
        base = inverse;
        p.negative = 0;
    }
    // base = w 10^t with w's last digit nonzero, so w^n has floor(n log10 w) + 1
    // significant digits: more than shown + 1 is never on a boundary.
    const double log10OfW = log10Magnitude(integerDigits(base));
    if (leadingPower(p) >= 18 || static_cast<double>(integerPart(p)) * log10OfW > shown + 2.0)
        return false;
    power = base.integerPower(static_cast<int>(integerPart(p)), 0);
    return true;
}
