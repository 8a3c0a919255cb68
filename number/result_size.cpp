#include "number/result_size.h"

#include <cmath>

#include "fft/carry.h"
#include "number/division_by_int.h"
#include "number/newton_schedule.h"

namespace {

long long magnitude(long long value)
{
    return value < 0 ? -value : value;
}

long long larger(long long a, long long b)
{
    return a > b ? a : b;
}

// A product's exponent is the sum of its operands' leading powers plus 1, or
// that sum once trim drops a leading zero. The leading zeros of an untrimmed
// sum go with that trim, so its stored exponent may lie far above its value's.
ResultSize productSize(long long digits, long long leadingPowerSum)
{
    return ResultSize{digits, larger(magnitude(leadingPowerSum), magnitude(leadingPowerSum + 1))};
}

}  // namespace

// The aligned operands span every power from the higher first digit down to
// the lower last digit; a carry may add one digit in front. The trimmed
// result's first digit lies within that span or the carry place above it.
ResultSize sizeOfSum(const BigNumber& a, const BigNumber& b)
{
    const long long top = larger(a.exponent, b.exponent);
    const long long bottom = -larger(-lastPower(a), -lastPower(b));
    return ResultSize{top - bottom + 2, larger(magnitude(top + 1), magnitude(bottom))};
}

ResultSize sizeOfProduct(const BigNumber& a, const BigNumber& b)
{
    return productSize(static_cast<long long>(a.length) + b.length, leadingPower(a) + leadingPower(b));
}

ResultSize sizeOfSquare(const BigNumber& a)
{
    return productSize(2LL * a.length, 2 * leadingPower(a));
}

namespace {

// Bounds are capped here, far above every limit, so that sums of a few of
// them stay within 64 bits.
constexpr long long kBoundCap = 1000000000000000LL;  // digits, 10^15

// Digits a product may hold beyond its value's before it is trimmed: the 11 that a
// product by an int puts in front for its carries, and one carry place.
constexpr long long kProductRoom = 12;  // digits

// Above the rounding of a mantissa's log10 times any exponent below 2^31.
constexpr double kLogRoundingSlack = 1e-5;

// Orders of larger magnitude do not fit the int that nthRoot takes; the
// engine gives 0 for the one that reaches it (the most negative int).
constexpr long long kLargestOrder = 2147483647;

long long cappedSum(long long a, long long b)
{
    const long long total = a + b;
    return total < kBoundCap ? total : kBoundCap;
}

long long cappedProduct(long long a, long long b)
{
    if (a != 0 && b > kBoundCap / a) {
        return kBoundCap;
    }
    return a * b;
}

// Leading digits read for a number's mantissa: below 10^15 they stay exact in a double.
constexpr int kMantissaDigits = 15;  // digits

// A number as the bounds see it: the length of its digit array and the
// magnitude of its exponent once trimmed. Leading zero digits (an untrimmed
// sum) lower the exponent; zero counts as one digit with exponent 0.
// mantissaLog bounds log10 of its value scaled into [1, 10) from above; 1
// when nothing more is known, 0 for zero.
struct Shape {
    long long digits;
    long long exponent;
    double mantissaLog = 1.0;
};

// log10 of the first digits from `lead` on, read as d.ddd: exact when they are all of
// the number's digits, else one unit in the last digit read higher, above every value
// the digits not read can give. In [0, 1].
double mantissaLogOf(const BigNumber& number, int lead)
{
    double leading = 0.0;
    int read = 0;
    while (read < kMantissaDigits && lead + read < number.length) {
        leading = leading * 10.0 + number.digits[lead + read];
        ++read;
    }
    if (lead + read < number.length) {
        leading += 1.0;
    }
    return std::log10(leading) - (read - 1);
}

Shape shapeOf(const BigNumber& number)
{
    const int lead = leadingZeroDigits(number);
    if (lead == number.length) {
        return Shape{1, 0, 0.0};
    }
    return Shape{number.length, magnitude(static_cast<long long>(number.exponent) - lead),
                 mantissaLogOf(number, lead)};
}

// What an operation builds: the digits of its largest array, intermediates
// included, and the digits and exponent magnitude of its result.
struct Bound {
    long long largest;
    long long digits;
    long long exponent;
};

constexpr Bound kSmallResult = Bound{1, 1, 0};  // 0 or 1

ResultSize toResultSize(const Bound& bound)
{
    return ResultSize{bound.largest, bound.exponent};
}

// P for an operand at a precision g; its parts are capped, so the sum stays far within 64 bits.
// A target beyond kMaxTargetDigits counts as the cap, which every limit refuses.
long long newtonTarget(const Shape& operand, long long precision)
{
    const long long target = NewtonSchedule::targetFor(operand.digits, operand.exponent, precision);
    return target <= kMaxTargetDigits ? target : kBoundCap;
}

// The estimate X keeps P + 10 digits and the residual reaches down to
// 10^-(P+9), so X + X*(1 - a*X) spans at most 2P + 20 places; the residual of
// the next pass, a*X, adds the operand's digits. The result has P - 1 digits,
// or up to 2P + 20 when it came out exact, and its exponent is -e or -e - 1.
Bound reciprocalBound(const Shape& a, long long precision)
{
    const long long estimate = cappedSum(2 * newtonTarget(a, precision), 2 * NewtonSchedule::kGuardDigits);
    return Bound{cappedSum(estimate, a.digits), estimate, a.exponent + 1};
}

// Square and multiply: every array holds base^j with j <= m = |n|, or the
// product of two such powers before it is trimmed (kProductRoom). The base's
// L digits spell an integer below 10^(L - 1 + lg), lg its mantissaLog, so
// base^j has at most m (L - 1) + ceil(m lg) + 1 digits, and with the base at
// 10^e its exponent lies within m |e| + ceil(m lg): powers of 1, of ten and of
// 2 are bounded by what they hold, not by m times the base's digits.
// A negative n adds the reciprocal of that power.
Bound powerBound(const Shape& base, long long n, long long precision)
{
    if (n == 0) {
        return kSmallResult;
    }
    if (n == 1) {
        return Bound{base.digits, base.digits, base.exponent};
    }
    const long long m = magnitude(n);
    const long long mantissaPart = static_cast<long long>(std::ceil(static_cast<double>(m) * base.mantissaLog + kLogRoundingSlack));
    const Shape power{cappedSum(cappedProduct(m, base.digits - 1), mantissaPart + 1),
                      cappedSum(cappedProduct(m, base.exponent), mantissaPart)};
    const long long largest = cappedSum(power.digits, kProductRoom);
    if (n > 0) {
        return Bound{largest, power.digits, power.exponent};
    }
    const Bound inverse = reciprocalBound(power, precision);
    return Bound{larger(largest, inverse.largest), inverse.digits, inverse.exponent};
}

// The inverse-root estimate y keeps P + 10 digits and the residual reaches
// down to 10^-(P+9). With c = 1/k made at stepFactorPrecision(P, g) (c = 0.5 for
// the square root), the step y + y*(c*r) spans at most
// 2P + 19 + (c's digits) - (c's exponent) places, and c's exponent is at
// least -10 for any int order. Each pass forms y^k and x*y^k, with up to k
// zeros put in front of the latter for 1 - x*y^k. The root x*y^(k-1) has an
// exponent within |e|/k + 1; a negative order adds the reciprocal of the root.
// The y of the root is rounded to P - 1 digits, or is exact when a residual
// came out zero: then x = y^-k, so y's significant digits make a power of 2 or
// of 5 and x's the matching power of 5 or 2, and y has fewer than twice x's L
// digits. Either way y has at most P - 1 + L digits.
// Order 1 passes the operand on, while order -1 runs the iteration for k = 1
// and takes that reciprocal like any other negative order.
Bound rootBound(const Shape& x, long long order, long long precision)
{
    const long long k = magnitude(order);
    if (k == 0 || k > kLargestOrder) {
        return kSmallResult;
    }
    if (order == 1) {
        return Bound{x.digits, x.digits, x.exponent};
    }
    const long long target = newtonTarget(x, precision);
    Bound factor{1, 1, 1};  // c = 0.5 for the square root
    if (order != 2) {
        const long long orderDigits = decimalDigits(k);
        factor = reciprocalBound(Shape{orderDigits, orderDigits - 1}, stepFactorPrecision(target, precision));
    }
    const long long estimate = cappedSum(2 * target, 2 * NewtonSchedule::kGuardDigits + 9 + factor.digits);
    const long long residual = cappedSum(cappedSum(cappedProduct(k, estimate), x.digits), k);
    const long long rootFactor = cappedSum(target - 1, x.digits);  // y's digits
    const Shape root{cappedSum(cappedProduct(k - 1, rootFactor), x.digits), x.exponent / k + 1};
    const long long largest = larger(larger(residual, factor.largest), estimate);
    if (order > 0) {
        return Bound{largest, root.digits, root.exponent};
    }
    const Bound inverse = reciprocalBound(root, precision);
    return Bound{larger(largest, inverse.largest), inverse.digits, inverse.exponent};
}

// Powers of ten of the first and the last digit a number may hold.
struct Span {
    long long top;
    long long bottom;

    long long digits() const { return top - bottom + 1; }
    long long exponent() const { return larger(magnitude(top), magnitude(bottom)); }
};

// The running sum starts from zero (one digit at the power 0) and reaches
// down to the lowest last digit; n values below 10^(top+1) add up to less
// than 10^(top+1+digits of n).
Span sumSpan(const BigNumber* values, int count)
{
    Span span{0, 0};
    for (int i = 0; i < count; ++i) {
        span.top = larger(span.top, values[i].exponent);
        span.bottom = -larger(-span.bottom, -lastPower(values[i]));
    }
    span.top += decimalDigits(count);
    return span;
}

// Each addition of the sum passes over the running sum, which lies within the sum's span.
long long sumSteps(const Span& sum, int count)
{
    return cappedProduct(count, sum.digits());
}

}  // namespace

ResultSize sizeOfReciprocal(const BigNumber& a, int precision)
{
    return toResultSize(reciprocalBound(shapeOf(a), precision));
}

// The dividend times the divisor's reciprocal, whose every digit stays.
ResultSize sizeOfQuotient(const BigNumber& dividend, const BigNumber& divisor, int precision)
{
    const Shape top = shapeOf(dividend);
    const Bound inverse = reciprocalBound(shapeOf(divisor), precision);
    const long long product = cappedSum(top.digits, inverse.digits);
    return ResultSize{larger(inverse.largest, product), top.exponent + inverse.exponent + 1};
}

ResultSize sizeOfPower(const BigNumber& base, long long n, int precision)
{
    return toResultSize(powerBound(shapeOf(base), n, precision));
}

// n! has floor(log10 n!) + 1 digits, from lgamma (with one digit for its
// rounding); its products hold kProductRoom more before trimming.
ResultSize sizeOfFactorial(long long n)
{
    if (n <= 1) {
        return toResultSize(kSmallResult);
    }
    const double log10Factorial = std::lgamma(static_cast<double>(n) + 1.0) / std::log(10.0);
    const long long digits = static_cast<long long>(log10Factorial) + 2;
    return ResultSize{digits + kProductRoom, digits};
}

ResultSize sizeOfRoot(const BigNumber& x, long long order, int precision)
{
    return toResultSize(rootBound(shapeOf(x), order, precision));
}

// pi and e are parsed from "3." or "2." and g digits; Rand has g digits and
// the exponent g - 1.
ResultSize sizeOfGenerated(int precision)
{
    return ResultSize{static_cast<long long>(precision) + 2, precision};
}

// The sum, then the quotient by the count with 1024 more places.
ResultSize sizeOfAverage(const BigNumber* values, int count)
{
    const Span sum = sumSpan(values, count);
    const Span mean{sum.top, sum.bottom - kQuotientExtraDigits};
    return ResultSize{mean.digits(), mean.exponent(), sumSteps(sum, count)};
}

// m, each x - m and (x - m) * x, their running sum, its quotient by n - 1 with
// 1024 more places, and the square root of that. Each value's step passes over
// its difference, its product and the running sum.
ResultSize sizeOfStandardDeviation(const BigNumber* values, int count, int precision)
{
    if (count < 2) {
        return toResultSize(kSmallResult);
    }
    const Span sum = sumSpan(values, count);
    const Span mean{sum.top, sum.bottom - kQuotientExtraDigits};
    long long longest = 1;
    for (int i = 0; i < count; ++i) {
        longest = larger(longest, values[i].length);
    }
    const Span difference{mean.top + 1, mean.bottom};
    const long long productDigits = difference.digits() + longest;
    const Span product{difference.top + sum.top + 1, difference.bottom + sum.bottom};
    const Span total{larger(0, product.top) + decimalDigits(count), -larger(0, -product.bottom)};
    const Span variance{total.top, total.bottom - kQuotientExtraDigits};
    const Bound root = rootBound(Shape{variance.digits(), variance.exponent()}, 2, precision);
    const long long stepsPerValue = difference.digits() + productDigits + total.digits();
    return ResultSize{larger(larger(productDigits, variance.digits()), root.largest), root.exponent,
                      cappedSum(sumSteps(sum, count), cappedProduct(count, stepsPerValue))};
}

namespace {

// Digits the correctly rounded functions carry beyond the precision: the guard digits
// of their first attempt, of their enclosures and of the reduction, with room for
// retries.
constexpr long long kFunctionGuardDigits = 100;  // digits

}  // namespace

// The reduction works on x cut to the places it needs, with pi to that many places
// and its product by the quotient; a reduction that needs more of pi than
// kMaxPiPlaces is refused as too large.
ResultSize sizeOfTrigonometric(const BigNumber& x, int precision, bool degrees)
{
    const long long before = degrees ? 0 : larger(0, leadingPower(x) + 1);
    const long long places = precision + kFunctionGuardDigits + before;
    if (places > kMaxPiPlaces)
        return ResultSize{kBoundCap, kBoundCap};
    return ResultSize{cappedSum(2 * places, x.length), larger(magnitude(leadingPower(x)), places)};
}

ResultSize sizeOfInverseTrigonometric(const BigNumber& x, int precision, bool squared)
{
    const long long places = precision + kFunctionGuardDigits;
    const long long operand = squared ? 2LL * x.length + kProductRoom : x.length;
    return ResultSize{cappedSum(2 * places, operand), larger(magnitude(leadingPower(x)), places)};
}
