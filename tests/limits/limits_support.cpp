/*
 * Works out the digit counts the limit tests compare against, without the program's own code. MPFR
 * logarithms give the digits of n! and base^n, and plain arithmetic follows the target and widest
 * number of the reciprocal and root iterations. expectBoundary ties these counts to a check: it
 * confirms that the switch from acceptance to refusal lies where the counted need crosses the
 * limit, within the slack allowed.
 */
#include "limits_support.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <string>

#include "number/result_size.h"
#include "number/settings.h"

std::function<long long(long long)> fixedSlack(long long digits)
{
    return [digits](long long) { return digits; };
}

long long expectBoundary(const Boundary& b)
{
    SCOPED_TRACE(b.name);
    const std::string tooLarge = "Result too large";
    EXPECT_EQ(b.refusal(b.low), nullptr) << "x = " << b.low;
    const char* refusedHigh = b.refusal(b.high);
    EXPECT_EQ(refusedHigh ? refusedHigh : "accepted", tooLarge) << "x = " << b.high;
    const long long largest = largestAccepted(b.low, b.high, [&b](long long x) { return b.refusal(x) == nullptr; });
    const char* refusedNext = b.refusal(largest + 1);
    EXPECT_EQ(refusedNext ? refusedNext : "accepted", tooLarge) << "x = " << largest + 1;
    EXPECT_LE(b.need(largest), b.limit) << "the largest x accepted, " << largest << ", does not fit";
    // The slack lets a check stop somewhat below the limit. Without it, a check that keeps room
    // for digits the test does not count would fail here.
    EXPECT_GT(b.need(largest + 1) + b.slack(largest + 1), b.limit)
        << "x = " << largest + 1 << " is refused, though it needs only " << b.need(largest + 1);
    if (b.work) {
        EXPECT_LE(b.work(largest), kMaxDigits) << "the largest x accepted, " << largest << ", builds too much";
    }
    return largest;
}

namespace {

constexpr mpfr_prec_t kReferenceBits = 256;

// floor(value / ln 10) + 1 for a natural logarithm `value` > 0.
long long digitsFromNaturalLog(mpfr_t value)
{
    mpfr_t ten;
    mpfr_init2(ten, kReferenceBits);
    mpfr_set_ui(ten, 10, MPFR_RNDN);
    mpfr_log(ten, ten, MPFR_RNDN);
    // This overwrites the caller's value with the quotient, then with its floor.
    mpfr_div(value, value, ten, MPFR_RNDN);
    mpfr_floor(value, value);
    // Example: ln 120 / ln 10 = 2.08, floored to 2, gives the 3 digits of 120.
    const long long digits = mpfr_get_si(value, MPFR_RNDN) + 1;
    mpfr_clear(ten);
    return digits;
}

}  // namespace

long long factorialDigits(long long n)
{
    mpfr_t logarithm;
    mpfr_init2(logarithm, kReferenceBits);
    mpfr_set_si(logarithm, n + 1, MPFR_RNDN);
    // lngamma(n + 1) is ln n!; for n = 5 that is ln 120.
    mpfr_lngamma(logarithm, logarithm, MPFR_RNDN);
    const long long digits = digitsFromNaturalLog(logarithm);
    mpfr_clear(logarithm);
    return digits;
}

long long powerDigits(long long base, long long n)
{
    mpfr_t logarithm;
    mpfr_init2(logarithm, kReferenceBits);
    mpfr_set_si(logarithm, base, MPFR_RNDN);
    mpfr_log(logarithm, logarithm, MPFR_RNDN);
    // n ln base is ln base^n. For 2^10, 10 x 0.693 / ln 10 = 3.01, which gives the 4 digits of
    // 1024.
    mpfr_mul_si(logarithm, logarithm, n, MPFR_RNDN);
    const long long digits = digitsFromNaturalLog(logarithm);
    mpfr_clear(logarithm);
    return digits;
}

long long firstBeyond(long long low, long long high, const std::function<long long(long long)>& need,
                      long long limit)
{
    // Searching from low - 1 leaves room for low itself to be the first x beyond.
    return 1 + largestAccepted(low - 1, high, [&need, limit](long long x) { return need(x) <= limit; });
}

long long targetDigits(long long precision, long long digits, long long exponent)
{
    // Example: precision 1024, one digit and exponent -3 give 1024 + 1 + 3 + 1 = 1029.
    return precision + digits + (exponent < 0 ? -exponent : exponent) + 1;
}

long long reciprocalWork(long long precision, long long digits, long long exponent)
{
    return 2 * targetDigits(precision, digits, exponent) + digits;
}

long long stepFactorDigits(long long precision, long long order, long long target)
{
    if (order == 2)
        return 1;  // c = 0.5
    long long orderDigits = 1;
    for (long long rest = order; rest >= 10; rest /= 10)
        ++orderDigits;
    // c is made to the precision or to half the target, rounded up, whichever is more.
    const long long factorPrecision = std::max(precision, (target + 1) / 2);
    // This equals factorPrecision + 2 x orderDigits - 1. For order 3, precision 1024 and target
    // 1026, that is 1025 digits.
    return targetDigits(factorPrecision, orderDigits, orderDigits - 1) - 1;
}

long long rootWork(long long precision, long long order, long long digits, long long exponent)
{
    const long long target = targetDigits(precision, digits, exponent);
    // Each of the order factors is an estimate of about 2P digits, widened by c. For order 3,
    // precision 1024 and the operand 2: 3 x (2052 + 1025) + 1 = 9232.
    return order * (2 * target + stepFactorDigits(precision, order, target)) + digits;
}
