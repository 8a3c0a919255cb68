#include "number/newton_start.h"

#include <cmath>
#include <limits>

namespace {

// A double carries about 15.9 decimal digits; 14 of them are read, which
// leaves the ten digits of the estimate clear of its rounding.
constexpr int kMantissaDigits = 14;  // digits

constexpr int kEstimateDigits = 10;  // digits

// The most tens a mantissa below 10 can be multiplied by without leaving the
// range of a double (10^308 is its limit).
constexpr int kLargestDecimalShift = std::numeric_limits<double>::max_exponent10 - 1;  // powers of ten

// A negative exponent e that the order k does not divide leaves the double
// root short by 10^((e rem k)/k), and the iteration recovers about one power
// of ten in the remainder per 2.3 passes. A shortfall of one power of ten
// (every square root of a number below 1 with an odd exponent) costs a few
// passes and is kept, which leaves the square roots' iterates as they are;
// a larger one, up to k - 1 powers for high orders, is taken into the double
// root instead.
constexpr int kKeptShortfall = 1;  // powers of ten in e rem k

// The ten digits of `value`, which lies in [1, 10), with the given exponent
// and sign; digits beyond the double's own come out as zeros.
BigNumber tenDigitEstimate(double value, int exponent, int negative)
{
    BigNumber estimate = BigNumber::ofLength(kEstimateDigits, exponent);
    for (int i = 0; i < kEstimateDigits; ++i) {
        estimate.digits[i] = std::floor(std::fmod(value, 10.0));
        value *= 10.0;
    }
    estimate.negative = negative;
    return estimate;
}

// The k-th root of s x 10^shift for s in [1, 10) and 0 <= shift < k. A shift
// too large for a double goes through the logarithm instead.
double rootOfScaledMantissa(double s, int shift, int k, bool isSquareRoot)
{
    if (shift > kLargestDecimalShift) {
        return std::pow(10.0, (std::log10(s) + shift) / k);
    }
    for (int i = 0; i < shift; ++i) {
        s *= 10.0;
    }
    return isSquareRoot ? std::sqrt(s) : std::pow(s, 1.0 / k);
}

}  // namespace

BigNumber reciprocalStart(const BigNumber& a)
{
    double scaled = 1.0 / leadingMantissa(a, kMantissaDigits);
    int exponent = -a.exponent;
    if (scaled < 1.0) {
        exponent -= 1;
        scaled *= 10.0;
    }
    return tenDigitEstimate(scaled, exponent, a.negative);
}

// With e = k*m + shift, the double root takes s x 10^shift and the exponent
// -m, so the start is the first ten digits of x^(-1/k), cut, except for the
// kept shortfall of a shift of -1.
BigNumber inverseRootStart(const BigNumber& x, int k, bool isSquareRoot)
{
    int shift = x.exponent % k;
    if (shift < -kKeptShortfall) {
        shift += k;
    }
    const double h = rootOfScaledMantissa(leadingMantissa(x, kMantissaDigits), shift > 0 ? shift : 0, k, isSquareRoot);
    const double q = 1.0 / h;
    const int exponent = static_cast<int>(-((static_cast<long long>(x.exponent) - shift) / k));
    if (q < 1.0) {
        return tenDigitEstimate(10.0 * q, exponent - 1, x.negative);
    }
    return tenDigitEstimate(q, exponent, x.negative);
}

BigNumber newtonStart(const BigNumber& x, unsigned int k, bool isSquareRoot)
{
    return k == 1u ? reciprocalStart(x) : inverseRootStart(x, static_cast<int>(k), isSquareRoot);
}

double leadingMantissa(const BigNumber& trimmed, int digits)
{
    const int count = trimmed.length < digits ? trimmed.length : digits;
    double scale = 1.0;
    double mantissa = 0.0;
    for (int i = 0; i < count; ++i) {
        mantissa += trimmed.digits[i] / scale;
        scale *= 10.0;
    }
    return mantissa;
}
