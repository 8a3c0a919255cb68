// The convolution engine: transform sizes, digits per coefficient, growth,
// the digits it returns, and the checks that keep every product exact.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fft/fft_engine.h"
#include "fft/residue_check.h"
#include "fft/schoolbook.h"
#include "support/gmp_values.h"
#include "support/random_source.h"

namespace {

std::vector<double> digitsOf(const std::string& text)
{
    std::vector<double> digits;
    for (char c : text) {
        digits.push_back(c - '0');
    }
    return digits;
}

// The product of two digit strings read as integers, from GMP: its text without
// leading zeros, "0" for zero.
std::string referenceText(const std::string& x, const std::string& y)
{
    Integer a;
    Integer b;
    mpz_set_str(a.value, x.c_str(), 10);
    mpz_set_str(b.value, y.c_str(), 10);
    mpz_mul(a.value, a.value, b.value);
    return integerText(a.value);
}

std::vector<double> referenceDigits(const std::string& x, const std::string& y)
{
    return digitsOf(referenceText(x, y));
}

// A digit string read as an integer, modulo 2^31 - 1, by GMP.
unsigned long long gmpResidue(const std::string& text)
{
    Integer value;
    mpz_set_str(value.value, text.c_str(), 10);
    return mpz_fdiv_ui(value.value, kResiduePrime);
}

std::vector<double> engineDigits(FftEngine& engine, const std::string& x, const std::string& y)
{
    const std::vector<double> a = digitsOf(x);
    const std::vector<double> b = digitsOf(y);
    int length = 0;
    const int na = static_cast<int>(a.size());
    double* out = engine.convolve(a.data(), na, b.data(), static_cast<int>(b.size()), length);
    std::vector<double> digits(out, out + length);
    delete[] out;
    return digits;
}

std::vector<double> engineSquareDigits(FftEngine& engine, const std::string& x)
{
    const std::vector<double> a = digitsOf(x);
    int length = 0;
    double* out = engine.convolveSelf(a.data(), static_cast<int>(a.size()), length);
    std::vector<double> digits(out, out + length);
    delete[] out;
    return digits;
}

// n digits whose coefficients of k digits are all B/2 - 1 (4999... or 499...): in
// balanced form the largest a coefficient gets, and so the largest sums.
std::string largestSums(long long n, int k)
{
    std::string digits(static_cast<std::size_t>(n), '9');
    for (long long i = 0; i < n; ++i) {
        if ((n - 1 - i) % k == k - 1) {
            digits[static_cast<std::size_t>(i)] = '4';
        }
    }
    return digits;
}

// For tests that change the rounding margin: an engine of their own.
class EngineMargin : public ::testing::Test {
protected:
    FftEngine engine{kStartPoints};
};

}  // namespace

// Two coefficients a point, four digits a coefficient up to products of 2^21
// digits and three beyond; the largest transform holds 3 x 2^24 digits.
TEST(FftEngine, TransformShapeFollowsTheProductLength)
{
    struct Case {
        long long count;
        int digitsPerCoefficient;
        int points;
    };
    const Case cases[] = {
        {1, 4, 1},           {2, 4, 1},           {8, 4, 1},           {9, 4, 2},
        {16, 4, 2},          {17, 4, 4},          {2097152, 4, 262144}, {2097153, 3, 524288},
        {3145728, 3, 524288}, {3145729, 3, 1048576}, {50331648, 3, 8388608}, {50331649, 3, 16777216},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(digitsPerCoefficient(c.count), c.digitsPerCoefficient) << c.count;
        EXPECT_EQ(transformPoints(c.count), c.points) << c.count;
    }
    EXPECT_EQ(kStartPoints, transformPoints(2097152));
    EXPECT_EQ(kMaxTransformPoints, transformPoints(50331648));
}

// The digits a coefficient are the most whose proven bound stays below one half:
// four are proven up to 2^18 points and not at 2^19, three up to the largest
// transform and beyond.
TEST(FftEngine, DigitsPerCoefficientAreTheMostTheBoundProves)
{
    EXPECT_LT(provenErrorBound(4, 262144), 0.5);
    EXPECT_GT(provenErrorBound(4, 524288), 0.5);
    EXPECT_LT(provenErrorBound(3, kMaxTransformPoints), 0.5);
    EXPECT_LT(provenErrorBound(3, 2LL * kMaxTransformPoints), 0.5);
    EXPECT_GT(provenErrorBound(3, 4LL * kMaxTransformPoints), 0.5);
    for (int log2 = 0; log2 <= 23; ++log2) {
        const long long points = 1LL << log2;
        EXPECT_LT(provenErrorBound(digitsPerCoefficient(2 * points * 3), points), 0.5) << points;
        EXPECT_LT(provenErrorBound(3, points), provenErrorBound(4, points)) << points;
        EXPECT_LT(provenErrorBound(3, points), provenErrorBound(3, 2 * points)) << points;
    }
}

// The proof takes every root of the table to lie within 2^-53 of its true value:
// each against MPFR's, every entry of a table of 2^16 points, every 61st of the
// top level of one of 2^20.
TEST(FftEngine, RootsOfUnityLieWithinTheBoundTheProofAssumes)
{
    constexpr mpfr_prec_t kBits = 128;
    const double allowed = std::ldexp(1.0, -53);
    double largest = 0.0;
    const auto check = [&](const FftEngine& engine, long long level, long long j) {
        Real angle(kBits);
        Real part(kBits);
        mpfr_const_pi(angle.get(), MPFR_RNDN);
        mpfr_mul_si(angle.get(), angle.get(), 2 * j, MPFR_RNDN);
        mpfr_div_si(angle.get(), angle.get(), level, MPFR_RNDN);
        const Complex root = engine.roots[level / 2 + j];
        mpfr_cos(part.get(), angle.get(), MPFR_RNDN);
        mpfr_sub_d(part.get(), part.get(), root.re, MPFR_RNDN);
        const double re = mpfr_get_d(part.get(), MPFR_RNDN);
        mpfr_sin(part.get(), angle.get(), MPFR_RNDN);
        mpfr_sub_d(part.get(), part.get(), root.im, MPFR_RNDN);
        const double im = mpfr_get_d(part.get(), MPFR_RNDN);
        largest = std::max(largest, std::hypot(re, im));
    };
    const FftEngine small(65536);
    for (long long level = 2; level <= 4 * 65536; level *= 2) {
        for (long long j = 0; j < std::min(level / 2, 65536LL); ++j) {
            check(small, level, j);
        }
    }
    const FftEngine large(1048576);
    for (long long j = 0; j < 1048576; j += 61) {
        check(large, 4 * 1048576, j);
    }
    EXPECT_LE(largest, allowed);
    EXPECT_GT(largest, 0.0);  // the table is rounded, and the check sees it
}

TEST(FftEngine, SmallProductsGiveTheirDigits)
{
    struct Case {
        const char* x;
        const char* y;
        const char* product;
    };
    const Case cases[] = {
        {"9", "9", "81"},         {"99", "99", "9801"},       {"12", "34", "408"},
        {"123", "45", "5535"},    {"0", "987", "0"},          {"5", "1", "5"},
        {"005", "02", "10"},      {"99999", "99999", "9999800001"},  // five digits: two coefficients each
        {"10000", "10000", "100000000"}, {"1", "9999", "9999"},
    };
    FftEngine engine(kStartPoints);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " * " + c.y);
        EXPECT_EQ(engineDigits(engine, c.x, c.y), digitsOf(c.product));
        EXPECT_EQ(engineDigits(engine, c.y, c.x), digitsOf(c.product));
    }
    EXPECT_EQ(engineSquareDigits(engine, "9"), digitsOf("81"));
    EXPECT_EQ(engineSquareDigits(engine, "123"), digitsOf("15129"));
    EXPECT_EQ(engineSquareDigits(engine, "000"), digitsOf("0"));
    EXPECT_EQ(engine.exactFallbacks, 0);
}

TEST(FftEngine, RandomProductsMatchGmpAtEveryTransformLength)
{
    FftEngine engine(kStartPoints);
    for (int trial = 0; trial < 200; ++trial) {
        const std::string x = randomDigits(1 + randomBelow(trial < 100 ? 12 : 3000));
        const std::string y = randomDigits(1 + randomBelow(trial < 100 ? 12 : 3000));
        EXPECT_EQ(engineDigits(engine, x, y), referenceDigits(x, y)) << trial;
        EXPECT_EQ(engineSquareDigits(engine, x), referenceDigits(x, x)) << trial;
    }
    EXPECT_EQ(engine.exactFallbacks, 0);
}

// Digit by digit, as short pieces and short operands are multiplied: every pair
// of lengths below the bound, leading zeros and zero operands included.
TEST(Schoolbook, ProductsMatchGmpForEveryShortLength)
{
    for (int ny = 1; ny < kSchoolbookDigits; ++ny) {
        for (int nx : {1, ny, 2 * ny + 1, 700}) {
            const std::string x = randomDigits(nx);
            const std::string y = ny > 2 ? "00" + randomDigits(ny - 2) : std::string(static_cast<std::size_t>(ny), '0');
            const std::vector<double> a = digitsOf(x);
            const std::vector<double> b = digitsOf(y);
            int length = 0;
            double* out = schoolbookProduct(a.data(), nx, b.data(), ny, length);
            EXPECT_EQ(std::vector<double>(out, out + length), referenceDigits(x, y)) << nx << " x " << ny;
            delete[] out;
        }
    }
}

// Long runs of 0 and 9 give the largest and the most regular sums, at lengths next
// to the coefficient and transform boundaries.
TEST(FftEngine, OperandsWithLongRunsOfZerosAndNinesMatchGmp)
{
    FftEngine engine(kStartPoints);
    for (int trial = 0; trial < 60; ++trial) {
        const std::string x = runDigits(lengthNearBoundary(40000));
        const std::string y = runDigits(trial % 2 == 0 ? static_cast<int>(x.size()) : lengthNearBoundary(40000));
        EXPECT_EQ(engineDigits(engine, x, y), referenceDigits(x, y)) << x.size() << " x " << y.size();
        EXPECT_EQ(engineSquareDigits(engine, x), referenceDigits(x, x)) << x.size();
    }
}

TEST(FftEngine, GrowsPastItsStartingSizeAndKeepsWorkingForSmallProducts)
{
    FftEngine engine(kStartPoints);
    const std::string longest = randomDigits(2097151);
    EXPECT_EQ(engineDigits(engine, "1", longest), digitsOf(longest));
    EXPECT_EQ(engine.size, kStartPoints);

    const std::string longer = randomDigits(2097152);
    EXPECT_EQ(engineDigits(engine, "1", longer), digitsOf(longer));
    EXPECT_EQ(engine.size, 2 * kStartPoints);

    EXPECT_EQ(engineDigits(engine, "99", "99"), digitsOf("9801"));
    const std::string x = randomDigits(1000);
    const std::string y = randomDigits(900);
    EXPECT_EQ(engineDigits(engine, x, y), referenceDigits(x, y));
    EXPECT_EQ(engine.size, 2 * kStartPoints);
    EXPECT_EQ(engine.exactFallbacks, 0);
}

// With a margin no result can meet, every product is remade by the exact
// path, and it is still exact to the last digit.
TEST_F(EngineMargin, ForcedExactPathGivesExactProducts)
{
    engine.roundingMargin = -1.0;
    const long long before = engine.exactFallbacks;
    for (int trial = 0; trial < 20; ++trial) {
        const std::string x = randomDigits(1 + randomBelow(2500));
        const std::string y = randomDigits(1 + randomBelow(2500));
        EXPECT_EQ(engineDigits(engine, x, y), referenceDigits(x, y)) << trial;
        EXPECT_EQ(engineSquareDigits(engine, x), referenceDigits(x, x)) << trial;
    }
    EXPECT_EQ(engineDigits(engine, "0000", std::string(300, '7')), digitsOf("0"));
    EXPECT_GE(engine.exactFallbacks, before + 41);
}

// A margin below the error of long transforms but above that of short ones:
// long products are remade from pieces that pass on their own.
TEST_F(EngineMargin, TightMarginSplitsLongProductsIntoExactPieces)
{
    engine.roundingMargin = 1e-6;
    const long long before = engine.exactFallbacks;
    const std::string x = largestSums(20000, 4);
    const std::string y = largestSums(15000, 4);
    EXPECT_EQ(engineDigits(engine, x, y), referenceDigits(x, y));
    EXPECT_GT(engine.exactFallbacks, before);
}

// The residue of a product's digits as the check takes it, from the highest digit
// down, against GMP's; any one wrong digit of the product fails the check.
TEST(ResidueCheck, ResiduesAreGmpsAndAnyWrongDigitFailsTheCheck)
{
    const std::string xText = randomDigits(301);
    const std::string yText = randomDigits(200);
    const std::vector<double> digits = referenceDigits(xText, yText);
    const auto fromHigh = [](const std::vector<double>& number) {
        ResidueFromHigh residue;
        for (double digit : number) {
            residue.append(static_cast<unsigned long long>(digit), 10);
        }
        return residue.value;
    };
    EXPECT_EQ(fromHigh(digits) % kResiduePrime, gmpResidue(referenceText(xText, yText)));
    EXPECT_EQ(fromHigh(digitsOf(xText)) % kResiduePrime, gmpResidue(xText));
    const unsigned long long x = gmpResidue(xText);
    const unsigned long long y = gmpResidue(yText);
    EXPECT_TRUE(residuesAgree(x, y, fromHigh(digits)));
    EXPECT_TRUE(residuesAgree(x + kResiduePrime, y, fromHigh(digits) + 2 * kResiduePrime));
    for (int position : {0, 1, 7, 8, 250, static_cast<int>(digits.size()) - 1}) {
        for (double change : {1.0, 9.0}) {
            std::vector<double> wrong = digits;
            wrong[static_cast<std::size_t>(position)] = std::fmod(wrong[static_cast<std::size_t>(position)] + change, 10.0);
            EXPECT_FALSE(residuesAgree(x, y, fromHigh(wrong))) << position << " " << change;
        }
    }
}

// The engine's own residues of the operands (taken as they are loaded) and of the
// digits (as they are written) of each product and square, at four and at three
// digits a coefficient, on transforms of one point (operands of one and of two
// coefficients) and with operands of unlike lengths, are GMP's, and so every right
// product passes the check.
TEST(FftEngine, ResiduesOfEachProductAreThoseOfGmp)
{
    FftEngine engine(kStartPoints);
    const struct {
        int nx;
        int ny;
    } lengths[] = {{3, 2}, {7, 1}, {30, 20}, {4001, 2668}, {70001, 46668}, {70001, 9}, {1048577, 699052}};
    for (const auto& length : lengths) {
        const std::string x = randomDigits(length.nx);
        const std::string y = randomDigits(length.ny);
        SCOPED_TRACE(std::to_string(length.nx) + " x " + std::to_string(length.ny));
        EXPECT_EQ(engineDigits(engine, x, y), referenceDigits(x, y));
        EXPECT_EQ(engine.lastResidues.x % kResiduePrime, gmpResidue(x));
        EXPECT_EQ(engine.lastResidues.y % kResiduePrime, gmpResidue(y));
        EXPECT_EQ(engine.lastResidues.product % kResiduePrime, gmpResidue(referenceText(x, y)));
        EXPECT_EQ(engineSquareDigits(engine, x), referenceDigits(x, x));
        EXPECT_EQ(engine.lastResidues.y % kResiduePrime, gmpResidue(x));
        EXPECT_EQ(engine.lastResidues.product % kResiduePrime, gmpResidue(referenceText(x, x)));
    }
    EXPECT_EQ(engine.exactFallbacks, 0);
}

// The largest sums: every balanced coefficient B/2 - 1 (the digits 4999... for four
// digits a coefficient, 499... for three), all nines, and long runs of 0 and 9. Each
// transform length from 1024 points to 2^19, and the step from four digits to three,
// is crossed: the longest product of a length and the shortest of the next, squares
// and products, against GMP, every sum within the proven bound and no product remade.
TEST(FftEngine, LargestSumsAtEveryTransformLengthMatchGmpWithinTheProvenBound)
{
    FftEngine engine(kStartPoints);
    for (long long points = 1024; points <= 524288; points *= 2) {
        const int k = digitsPerCoefficient(2 * points * 3);
        const long long longest = 2 * points * k;  // digits of the longest product of this length
        for (long long count : {longest, longest + 1}) {
            const int kHere = digitsPerCoefficient(count);
            const long long half = count / 2;
            for (const std::string& x : {largestSums(half, kHere), std::string(static_cast<std::size_t>(half), '9'),
                                         runDigits(static_cast<int>(half))}) {
                const std::string y = x + (count % 2 == 1 ? "9" : "");
                SCOPED_TRACE(std::to_string(x.size()) + " x " + std::to_string(y.size()));
                EXPECT_EQ(engineDigits(engine, x, y), referenceDigits(x, y));
                EXPECT_LE(engine.largestRoundingError, provenErrorBound(kHere, transformPoints(count)));
                EXPECT_EQ(engineSquareDigits(engine, x), referenceDigits(x, x));
                EXPECT_LE(engine.largestRoundingError, provenErrorBound(kHere, transformPoints(2 * half)));
            }
        }
    }
    EXPECT_EQ(engine.exactFallbacks, 0);
}
