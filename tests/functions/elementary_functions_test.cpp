// The functions and constants against MPFR: every result must be the exact value
// correctly rounded to max(precision, 1) significant digits, ties to even, as MPFR
// decides it with enough bits to be certain. Seeded random arguments across
// magnitudes and signs, hard cases, and the values that are exact.
// Run other seeds with SORVEX_TEST_SEED=<number>.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "functions/elementary.h"
#include "functions/mpfr_rounded_form.h"
#include "support/random_source.h"

namespace {

struct Function {
    const char* name;
    BigNumber (*compute)(const BigNumber& x, int precision);
    void (*reference)(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding);
};

void log10Reference(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) { mpfr_log10(r, x, rnd); }
void lnReference(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) { mpfr_log(r, x, rnd); }
void expReference(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) { mpfr_exp(r, x, rnd); }
void exp10Reference(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) { mpfr_exp10(r, x, rnd); }
void sinhReference(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) { mpfr_sinh(r, x, rnd); }
void coshReference(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) { mpfr_cosh(r, x, rnd); }
void tanhReference(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) { mpfr_tanh(r, x, rnd); }

const Function kLn{"ln", naturalLog, lnReference};
const Function kLog10{"log10", commonLog, log10Reference};
const Function kExp{"exp", exponential, expReference};
const Function kExp10{"10^x", powerOfTen, exp10Reference};
const Function kSinh{"sinh", hyperbolicSine, sinhReference};
const Function kCosh{"cosh", hyperbolicCosine, coshReference};
const Function kTanh{"tanh", hyperbolicTangent, tanhReference};

// The reference of f at x, rounded to the digits the precision shows. cosh is
// even, so it is taken at |x|, where it increases.
std::string referenceOf(const Function& f, const std::string& x, int precision)
{
    std::string argument = x;
    if (f.reference == coshReference && !argument.empty() && argument[0] == '-')
        argument.erase(0, 1);
    return mpfrRounded([&](mpfr_ptr r, const std::vector<mpfr_ptr>& a, mpfr_rnd_t rnd) { f.reference(r, a[0], rnd); },
                       {argument}, std::max(precision, 1));
}

void expectRounded(const Function& f, const BigNumber& x, int precision)
{
    const std::string argument = roundedForm(x);
    SCOPED_TRACE(std::string(f.name) + " of " + argument.substr(0, 80) + " at precision " + std::to_string(precision));
    EXPECT_EQ(roundedForm(f.compute(x, precision)), referenceOf(f, argument, precision));
}

// A number from random digits: `length` digits, the first at the power `power`.
BigNumber randomNumber(int length, int power, bool negative)
{
    BigNumber x(randomDigits(length).c_str());
    x.exponent = power;
    x.negative = negative;
    return x;
}

// Mostly short precisions, some up to 3000.
int randomPrecision()
{
    const int roll = randomInt(0, 9);
    if (roll < 6)
        return randomInt(0, 40);
    if (roll < 9)
        return randomInt(41, 400);
    return randomInt(401, 3000);
}

// Arguments across magnitudes: powers from -lowest to highest, either sign unless
// only positive ones are allowed.
void checkRandomArguments(const Function& f, int cases, int lowest, int highest, bool positiveOnly)
{
    for (int i = 0; i < cases; ++i) {
        const BigNumber x = randomNumber(randomInt(1, 60), randomInt(-lowest, highest),
                                         !positiveOnly && randomInt(0, 1) == 1);
        expectRounded(f, x, randomPrecision());
    }
}

BigNumber number(const char* text)
{
    BigNumber x(text);
    return x;
}

// 10^power, as a number.
BigNumber tenTo(int power)
{
    BigNumber x(1);
    x.exponent = power;
    return x;
}

// 1 + 10^power (power < 0).
BigNumber justAboveOne(int power, const std::string& tail)
{
    BigNumber x(("1" + std::string(static_cast<size_t>(-power - 1), '0') + tail).c_str());
    x.exponent = 0;
    return x;
}

}  // namespace

TEST(ElementaryFunctions, RandomArgumentsMatchMpfr)
{
    checkRandomArguments(kLn, 60, 40, 40, true);
    checkRandomArguments(kLog10, 40, 40, 40, true);
    checkRandomArguments(kExp, 60, 30, 5, false);
    checkRandomArguments(kExp10, 40, 30, 4, false);
    checkRandomArguments(kSinh, 40, 30, 3, false);
    checkRandomArguments(kCosh, 40, 30, 3, false);
    checkRandomArguments(kTanh, 40, 30, 3, false);
}

TEST(ElementaryFunctions, HardArgumentsMatchMpfr)
{
    struct Case {
        const Function& f;
        BigNumber x;
        int precision;
    };
    const Case cases[] = {
        {kLn, justAboveOne(-30, "7"), 50},                      // ln near 1: about 10^-30
        {kLn, justAboveOne(-1000, "31"), 20},                   // far nearer: t - t^2/2 alone
        {kLn, number("0.9999999999999999999999999999999999999"), 40},
        {kLn, tenTo(1000000000), 30},                           // a huge exponent
        {kLn, tenTo(-999999999), 30},
        {kLog10, justAboveOne(-50, "3"), 30},
        {kLog10, number("999.9999999999999999999"), 25},
        {kExp, tenTo(-1000), 30},                               // rounds to 1 at 30 digits
        {kExp, tenTo(-1000), 1200},                             // 1.000...0001 with 1001 digits
        {kExp, number("-1e-40"), 60},
        {kExp, number("4605170185"), 30},                       // next to the largest exponent
        {kExp, number("-4605170185"), 30},
        {kExp, number("1.15"), 3000},                           // the first piece near its end
        {kExp10, number("-0.5"), 40},
        {kExp10, number("1999999999.5"), 20},
        {kSinh, tenTo(-500), 40},                               // x alone, within x^3
        {kSinh, number("-1e-12"), 100},                          // cancellation of e^x - e^-x
        {kSinh, number("700.5"), 50},
        {kCosh, number("-1e-20"), 60},
        {kTanh, number("1e-15"), 50},
        {kTanh, number("-30"), 20},                              // rounds to -1
        {kTanh, number("30"), 40},
        {kTanh, number("1000000"), 30},
    };
    for (const Case& c : cases)
        expectRounded(c.f, c.x, c.precision);
}

// ln M is twice the hyperbolic angle of (M + 1) + i (M - 1) by the bit-burst: M on either
// side of where the halvings stop (a ratio (M - 1)/(M + 1) of 0.0099), M next to
// 10^-0.5 and 10^0.5 (the most halvings, and where a power of ten moves to e ln 10), and
// precisions on either side of where the stages add one.
TEST(ElementaryFunctions, LogarithmAcrossHalvingsAndStages)
{
    const char* const arguments[] = {"1.02",       "1.0199",    "1.02000001", "0.9804",  "0.98039",
                                     "3.16227766", "3.1622777", "0.31622777", "0.3162277", "1.5"};
    const int precisions[] = {1, 8, 20, 40, 41, 90, 91, 185, 186, 700, 2500};
    for (const char* argument : arguments)
        for (const int precision : precisions)
            expectRounded(kLn, number(argument), precision);
}

TEST(ElementaryFunctions, LongPrecisionsMatchMpfr)
{
    expectRounded(kLn, randomNumber(100000, 0, false), 100000);
    expectRounded(kExp, randomNumber(100000, 0, true), 100000);
}

TEST(ElementaryFunctions, ExactValuesComeOutExact)
{
    struct Case {
        const char* x;
        BigNumber (*f)(const BigNumber&, int);
        const char* expected;
    };
    const Case cases[] = {
        {"1", naturalLog, "0"},     {"1000", commonLog, "3"},   {"0.001", commonLog, "-3"},
        {"1", commonLog, "0"},      {"0", exponential, "1"},    {"3", powerOfTen, "1000"},
        {"-2", powerOfTen, "0.01"}, {"0", hyperbolicSine, "0"}, {"0", hyperbolicCosine, "1"},
        {"0", hyperbolicTangent, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(roundedForm(c.f(number(c.x), 30)), roundedForm(number(c.expected)));
    }
}

namespace {

void powerReference(mpfr_ptr r, const std::vector<mpfr_ptr>& a, mpfr_rnd_t rnd)
{
    mpfr_pow(r, a[0], a[1], rnd);
}

void expectPowerRounded(const BigNumber& x, const BigNumber& y, int precision)
{
    const std::string base = roundedForm(x);
    const std::string exponent = roundedForm(y);
    SCOPED_TRACE(base.substr(0, 60) + " ^ " + exponent.substr(0, 60) + " at precision " + std::to_string(precision));
    EXPECT_EQ(roundedForm(realPower(x, y, precision)), mpfrRounded(powerReference, {base, exponent}, std::max(precision, 1)));
}

}  // namespace

TEST(RealPower, ExactPowersComeOutExactAndTiesRoundToEven)
{
    struct Case {
        const char* x;
        const char* y;
        int precision;
        const char* expected;
    };
    const Case cases[] = {
        {"4", "0.5", 30, "2"},
        {"0.01", "1.5", 30, "0.001"},
        {"0.0625", "0.25", 30, "0.5"},
        {"32", "0.2", 30, "2"},
        {"1024", "0.1", 30, "2"},
        {"0.25", "-1.5", 30, "8"},
        {"4", "-0.5", 30, "0.5"},
        {"1000000", "0.5", 30, "1000"},
        {"1", "0.7", 30, "1"},
        {"1.5625", "0.5", 2, "1.2"},     // 1.25, a tie: 2 is even
        {"1.5625", "1.5", 3, "1.95"},    // 1.953125: exact, rounded
        {"2.25", "0.5", 1, "2"},         // 1.5, a tie: 2 is even
        {"6.25", "-0.5", 1, "0.4"},      // 0.4 exact
        {"0", "0.5", 30, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " ^ " + c.y);
        EXPECT_EQ(roundedForm(realPower(number(c.x), number(c.y), c.precision)), roundedForm(number(c.expected)));
    }
}

TEST(RealPower, RandomAndHardArgumentsMatchMpfr)
{
    for (int i = 0; i < 50; ++i) {
        const BigNumber x = randomNumber(randomInt(1, 30), randomInt(-20, 20), false);
        BigNumber y = randomNumber(randomInt(2, 20), randomInt(-5, 1), randomInt(0, 1) == 1);
        if (lastPower(y) >= 0)
            continue;  // a whole y is the integer power's
        expectPowerRounded(x, y, randomPrecision());
    }
    expectPowerRounded(number("2"), number("-0.5"), 50);
    // x near 1 and y large: the logarithm's digits count from its first.
    expectPowerRounded(justAboveOne(-20, "3"), number("123456789012345678901.5"), 40);
    expectPowerRounded(number("0.99999999999"), number("-98765432109.25"), 60);
    expectPowerRounded(number("10"), number("0.5"), 100);
    expectPowerRounded(number("100"), number("0.25"), 100);
}

namespace {

std::string constantReference(int (*constant)(mpfr_ptr, mpfr_rnd_t), int precision)
{
    return mpfrRounded([&](mpfr_ptr r, const std::vector<mpfr_ptr>&, mpfr_rnd_t rnd) { constant(r, rnd); }, {},
                       std::max(precision, 1));
}

int ln10Reference(mpfr_ptr r, mpfr_rnd_t rnd)
{
    return mpfr_log_ui(r, 10, rnd);
}

}  // namespace

TEST(Constants, MatchMpfr)
{
    for (int precision : {0, 1, 2, 5, 30, 99, 1000, 2999}) {
        SCOPED_TRACE(precision);
        EXPECT_EQ(roundedForm(ln2Constant(precision)), constantReference(mpfr_const_log2, precision));
        EXPECT_EQ(roundedForm(ln10Constant(precision)), constantReference(ln10Reference, precision));
        EXPECT_EQ(roundedForm(eulerGammaConstant(precision)), constantReference(mpfr_const_euler, precision));
    }
}

TEST(Constants, LongPrecisionsMatchMpfr)
{
    EXPECT_EQ(roundedForm(ln2Constant(100000)), constantReference(mpfr_const_log2, 100000));
    EXPECT_EQ(roundedForm(eulerGammaConstant(20000)), constantReference(mpfr_const_euler, 20000));
}
