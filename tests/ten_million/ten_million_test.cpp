// The largest precision, whole: the square root of 2 and pi to 10^7 digits against
// MPFR's. Not part of the default run (minutes, and about 2 GiB): its program is
// built with the tests but not registered with ctest; the README says how to run it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "generators/generators.h"
#include "number/big_number.h"
#include "number/result_size.h"
#include "support/gmp_values.h"

namespace {

constexpr int kDigits = kMaxPrecision;  // 10^7
// Digits beyond the compared ones that MPFR computes, so its own rounding cannot
// decide a comparison.
constexpr int kGuardDigits = 20;

// The first `count` significant digits of a reference value, rounded from `count` +
// kGuardDigits, as MPFR gives them.
std::string referenceDigits(mpfr_ptr value, int count)
{
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(count + kGuardDigits), value, MPFR_RNDN);
    std::string digits(text, static_cast<std::size_t>(count));
    mpfr_free_str(text);
    return digits;
}

mpfr_prec_t bitsFor(int digits)
{
    return static_cast<mpfr_prec_t>(std::ceil((digits + 2 * kGuardDigits) * 3.3219280948873626));
}

// Where two digit strings first differ, with the digits around it from each, or
// "the same" when they do not.
std::string firstDifference(const std::string& got, const std::string& expected)
{
    std::size_t i = 0;
    while (i < got.size() && i < expected.size() && got[i] == expected[i]) {
        ++i;
    }
    if (i == got.size() && i == expected.size()) {
        return "the same";
    }
    const std::size_t from = i < 10 ? 0 : i - 10;
    return "digit " + std::to_string(i) + ": " + got.substr(from, 30) + " against " + expected.substr(from, 30);
}

// The digits of a plain text, the point left out.
std::string withoutPoint(const char* text)
{
    std::string digits;
    for (const char* c = text; *c; ++c) {
        if (*c != '.') {
            digits += *c;
        }
    }
    return digits;
}

}  // namespace

// At least P - 3 of the root's significant digits agree, as the iteration promises.
TEST(TenMillionDigits, SquareRootOfTwoAgreesWithMpfr)
{
    const BigNumber root = BigNumber(2).squareRoot(kDigits);
    const std::unique_ptr<char[]> text(renderWhole(root));
    const std::string digits = withoutPoint(text.get());
    ASSERT_GE(digits.size(), static_cast<std::size_t>(kDigits));
    Real reference(bitsFor(kDigits));
    mpfr_sqrt_ui(reference.get(), 2, MPFR_RNDN);
    EXPECT_EQ(firstDifference(digits.substr(0, kDigits - 3), referenceDigits(reference.get(), kDigits - 3)), "the same");
}

// "3." and every one of the 10^7 places.
TEST(TenMillionDigits, PiAgreesWithMpfrOnEveryPlace)
{
    const std::unique_ptr<char[]> text(computePi(kDigits));
    const std::string digits = withoutPoint(text.get());
    ASSERT_EQ(digits.size(), static_cast<std::size_t>(kDigits) + 1);
    Real reference(bitsFor(kDigits));
    mpfr_const_pi(reference.get(), MPFR_RNDN);
    EXPECT_EQ(firstDifference(digits, referenceDigits(reference.get(), kDigits + 1)), "the same");
}
