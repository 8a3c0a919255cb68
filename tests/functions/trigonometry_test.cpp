// sin, cos, tan, asin, acos and atan against MPFR, correctly rounded to N digits, in
// radians and degrees; the exact values; the hard arguments. Seeded: run other seeds
// with SORVEX_TEST_SEED=<number>.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "functions/inverse_tangent.h"
#include "functions/trigonometry.h"
#include "mpfr_rounding.h"
#include "support/gmp_values.h"
#include "support/number_fields.h"
#include "support/random_source.h"

namespace {

struct Function {
    const char* name;
    BigNumber (*ours)(const BigNumber& x, int precision, bool degrees);
    MpfrFunction reference;
    bool inverse;       // its value is an angle; its argument is not
    bool unitInterval;  // takes only |x| <= 1
};

const Function kFunctions[] = {
    {"sin", [](const BigNumber& x, int p, bool d) { return ratioOf(Ratio::Sine, x, p, d); }, mpfr_sin, false, false},
    {"cos", [](const BigNumber& x, int p, bool d) { return ratioOf(Ratio::Cosine, x, p, d); }, mpfr_cos, false, false},
    {"tan", [](const BigNumber& x, int p, bool d) { return ratioOf(Ratio::Tangent, x, p, d); }, mpfr_tan, false, false},
    {"atan", [](const BigNumber& x, int p, bool d) { return inverseOf(Inverse::Tangent, x, p, d); }, mpfr_atan, true,
     false},
    {"asin", [](const BigNumber& x, int p, bool d) { return inverseOf(Inverse::Sine, x, p, d); }, mpfr_asin, true, true},
    {"acos", [](const BigNumber& x, int p, bool d) { return inverseOf(Inverse::Cosine, x, p, d); }, mpfr_acos, true,
     true},
};

const Function& functionNamed(const std::string& name)
{
    for (const Function& f : kFunctions)
        if (name == f.name)
            return f;
    throw std::invalid_argument(name);
}

std::string textOf(const BigNumber& x)
{
    return (x.negative ? "-" : "") + storedDigits(x) + "e" + std::to_string(x.exponent);
}

void expectAgrees(const Function& f, const BigNumber& x, int precision, bool degrees = false)
{
    const int digits = precision < 1 ? 1 : precision;
    const RoundedDecimal expected = !degrees    ? referenceOf(f.reference, x, digits)
                                    : f.inverse ? referenceInDegrees(f.reference, x, digits)
                                                : referenceOf(f.reference, x, digits, true);
    const RoundedDecimal actual = decimalOf(f.ours(x, precision, degrees));
    EXPECT_EQ(describe(actual), describe(expected))
        << f.name << " of " << textOf(x) << (degrees ? " degrees" : "") << " at " << precision;
}

// A random argument of the function's domain: across magnitudes and signs, the
// unit interval's functions below 1.
BigNumber randomArgument(const Function& f, int length, int lowest, int highest)
{
    return randomNumber(length, f.unitInterval ? randomInt(lowest, -1) : randomInt(lowest, highest));
}

// k pi/2 cut to `digits` significant digits, from MPFR's pi.
BigNumber nearMultipleOfHalfPi(long k, int digits)
{
    Real value(bitsFor(digits + 20));
    mpfr_const_pi(value.get(), MPFR_RNDN);
    mpfr_mul_si(value.get(), value.get(), k, MPFR_RNDN);
    mpfr_div_ui(value.get(), value.get(), 2, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, static_cast<size_t>(digits), value.get(), MPFR_RNDZ);
    const std::string s = text;
    mpfr_free_str(text);
    const bool negative = s[0] == '-';
    return untrimmed(s.substr(negative ? 1 : 0), static_cast<int>(exponent) - 1, negative);
}

}  // namespace

TEST(Trigonometry, AgreesWithMpfrOnRandomArguments)
{
    for (const Function& f : kFunctions) {
        for (int i = 0; i < 40; ++i) {
            const int precision = randomInt(0, 60);
            expectAgrees(f, randomArgument(f, randomInt(1, 30), -12, 8), precision);
        }
    }
}

// Whether f's value at x degrees may be exact: x a multiple of 15 for sin, cos and
// tan; x = +-1/2 or +-1 for the inverses. MPFR's enclosures cannot decide an exact
// value, so such an x is drawn again (ExactValues checks them).
bool mayBeExact(const Function& f, const BigNumber& x)
{
    Rational value;
    toRational(x, value.value);
    if (f.inverse) {
        mpq_abs(value.value, value.value);
        return mpq_cmp_ui(value.value, 1, 2) == 0 || mpq_cmp_ui(value.value, 1, 1) == 0;
    }
    Rational fifteen;
    mpq_set_ui(fifteen.value, 15, 1);
    mpq_div(value.value, value.value, fifteen.value);
    return mpz_cmp_ui(mpq_denref(value.value), 1) == 0;
}

TEST(Trigonometry, AgreesWithMpfrInDegrees)
{
    for (const Function& f : kFunctions) {
        for (int i = 0; i < 25; ++i) {
            const int precision = randomInt(1, 50);
            BigNumber x = randomArgument(f, randomInt(1, 25), -6, 5);
            while (mayBeExact(f, x))
                x = randomArgument(f, randomInt(1, 25), -6, 5);
            expectAgrees(f, x, precision, true);
        }
    }
}

TEST(Trigonometry, AgreesWithMpfrAtLongPrecisions)
{
    for (const Function& f : kFunctions) {
        for (int precision : {200, 1000, 3000}) {
            const int length = randomInt(1, precision + 20);
            expectAgrees(f, randomArgument(f, length, -3, 3), precision);
        }
    }
}

// At 10^5 digits, an argument of as many.
TEST(Trigonometry, AgreesWithMpfrAtAHundredThousandDigits)
{
    for (const char* name : {"sin", "atan"})
        expectAgrees(functionNamed(name), randomNumber(100000, -1), 100000);
}

TEST(Trigonometry, HardArguments)
{
    // k pi/2 cut to a thousand digits: cos and tan there are about 10^-1000 and 10^1000.
    const BigNumber nearHalfPi = nearMultipleOfHalfPi(1, 1000);
    const BigNumber nearThreeHalvesPi = nearMultipleOfHalfPi(3, 1000);
    const BigNumber nearManyHalfPi = nearMultipleOfHalfPi(-1234567, 1000);
    struct Case {
        const char* function;
        BigNumber x;
        int precision;
    };
    const Case cases[] = {
        {"sin", untrimmed("1", -1000), 30},          {"sin", untrimmed("123456789", -1000, true), 50},
        {"tan", untrimmed("7", -1000), 40},          {"atan", untrimmed("3", -1000), 40},
        {"asin", untrimmed("5", -1000, true), 40},   {"cos", untrimmed("1", -1000), 30},
        {"cos", nearHalfPi, 40},                     {"tan", nearHalfPi, 40},
        {"sin", nearHalfPi, 40},                     {"cos", nearThreeHalvesPi, 30},
        {"tan", nearThreeHalvesPi, 30},              {"sin", untrimmed("1", 1000), 40},
        {"cos", untrimmed("1", 1000), 40},           {"tan", untrimmed("1", 1000, true), 40},
        {"sin", untrimmed("314159", 1000), 25},      {"atan", untrimmed("1", 1000), 40},
        {"atan", untrimmed("9", 1000, true), 40},    {"acos", untrimmed("9999999999", -1), 30},
        {"acos", untrimmed("9999999999", -1, true), 30}, {"asin", untrimmed("99999999999999999999", -1), 30},
        {"acos", untrimmed("1", -1000), 30},         {"cos", nearManyHalfPi, 30},
        {"tan", nearManyHalfPi, 30},
    };
    for (const Case& c : cases)
        expectAgrees(functionNamed(c.function), c.x, c.precision);
}

// atan below 1 is the angle of 1 + i t by the bit-burst: the ratios on either side of
// where the halvings stop (0.0099, read to three digits), the most halvings (next to
// 1), and precisions on either side of where the stages add one (at 3 x 2^k places).
TEST(Trigonometry, ArctangentAcrossHalvingsAndStages)
{
    const char* const ratios[] = {"0.0099",  "0.00989999", "-0.00990001", "0.0985",
                                  "0.099",   "0.5",        "-0.999999999999", "0.12345678901234567890123"};
    const int precisions[] = {1, 8, 20, 40, 41, 90, 91, 185, 186, 700, 2500};
    for (const char* ratio : ratios)
        for (const int precision : precisions)
            expectAgrees(functionNamed("atan"), BigNumber(ratio), precision);
}

// The values that are decimals come out exact, at any precision, and the rest of
// the values at the special angles are correctly rounded like any other.
TEST(Trigonometry, ExactValues)
{
    struct Case {
        const char* function;
        const char* x;
        bool degrees;
        const char* value;
    };
    const Case cases[] = {
        {"sin", "0", false, "0"},     {"cos", "0", false, "1"},      {"tan", "0", false, "0"},
        {"atan", "0", false, "0"},    {"asin", "0", false, "0"},     {"acos", "1", false, "0"},
        {"sin", "30", true, ".5"},    {"sin", "150", true, ".5"},    {"sin", "-30", true, "-.5"},
        {"sin", "90", true, "1"},     {"sin", "270", true, "-1"},    {"sin", "180", true, "0"},
        {"sin", "720", true, "0"},    {"sin", "390", true, ".5"},    {"sin", "-690", true, ".5"},
        {"cos", "60", true, ".5"},    {"cos", "90", true, "0"},      {"cos", "120", true, "-.5"},
        {"cos", "180", true, "-1"},   {"cos", "-60", true, ".5"},    {"cos", "360", true, "1"},
        {"tan", "45", true, "1"},     {"tan", "135", true, "-1"},    {"tan", "-45", true, "-1"},
        {"tan", "180", true, "0"},    {"tan", "225", true, "1"},     {"asin", "1", true, "90"},
        {"asin", ".5", true, "30"},   {"asin", "-1", true, "-90"},   {"asin", "-.5", true, "-30"},
        {"acos", ".5", true, "60"},   {"acos", "0", true, "90"},     {"acos", "-.5", true, "120"},
        {"acos", "-1", true, "180"},  {"acos", "1", true, "0"},      {"atan", "1", true, "45"},
        {"atan", "-1", true, "-45"},  {"sin", "36e600", true, "0"},  {"cos", "36e600", true, "1"},
        {"sin", "1000000000000000000000000000000000000000110", true, ".5"},  // 10^p is 280 modulo 360
    };
    for (const Case& c : cases) {
        for (int precision : {0, 1, 5, 1000}) {
            BigNumber value = functionNamed(c.function).ours(BigNumber(c.x), precision, c.degrees);
            EXPECT_STREQ(value.toText(), BigNumber(c.value).toText()) << c.function << " " << c.x << " at " << precision;
        }
    }
}

// Arguments at the ends of the exponent range, beyond MPFR's own: there sin x, tan x,
// asin x and atan x round to x, cos x to 1, acos x to pi/2, atan of a huge x to +-pi/2,
// and a tiny angle in degrees to x pi/180 (whose digits, x being a power of ten, are
// those of pi/180). The work stays short: no difference spans the billion places
// between 1 and the argument.
TEST(Trigonometry, ExtremeMagnitudes)
{
    const int tinyPower = -1073741824;  // .1 squared thirty times
    const BigNumber tiny = untrimmed("1", tinyPower);
    const BigNumber huge = untrimmed("1", 1999999999, true);
    const RoundedDecimal halfPi = referenceOf(mpfr_acos, BigNumber(), 20);
    RoundedDecimal minusHalfPi = halfPi;
    minusHalfPi.negative = true;
    RoundedDecimal degreeOfTiny = referenceConstant(
        [](mpfr_ptr out, mpfr_rnd_t rounding) {
            mpfr_const_pi(out, rounding);
            return mpfr_div_ui(out, out, 180, rounding);
        },
        20);
    degreeOfTiny.firstPower += tinyPower;
    struct Case {
        const char* function;
        const BigNumber& x;
        bool degrees;
        RoundedDecimal expected;
    };
    const RoundedDecimal tinyItself = decimalOf(tiny);
    const RoundedDecimal one = decimalOf(BigNumber(1));
    const Case cases[] = {
        {"sin", tiny, false, tinyItself},  {"tan", tiny, false, tinyItself}, {"asin", tiny, false, tinyItself},
        {"atan", tiny, false, tinyItself}, {"cos", tiny, false, one},        {"cos", tiny, true, one},
        {"acos", tiny, false, halfPi},     {"atan", huge, false, minusHalfPi}, {"sin", tiny, true, degreeOfTiny},
        {"tan", tiny, true, degreeOfTiny},
    };
    for (const Case& c : cases) {
        const RoundedDecimal actual = decimalOf(functionNamed(c.function).ours(c.x, 20, c.degrees));
        EXPECT_EQ(describe(actual), describe(c.expected)) << c.function << " of " << textOf(c.x);
    }
}
