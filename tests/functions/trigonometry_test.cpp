// sin, cos, tan, asin, acos and atan against MPFR, correctly rounded to N digits.
// Seeded: run other seeds with SORVEX_TEST_SEED=<number>.

#include <gtest/gtest.h>

#include <string>

#include "functions/inverse_tangent.h"
#include "functions/trigonometry.h"
#include "mpfr_rounding.h"
#include "support/number_fields.h"
#include "support/random_source.h"

namespace {

struct Function {
    const char* name;
    BigNumber (*ours)(const BigNumber& x, int precision, bool degrees);
    MpfrFunction reference;
    bool unitInterval;  // takes only |x| <= 1
};

const Function kFunctions[] = {
    {"sin", [](const BigNumber& x, int p, bool d) { return ratioOf(Ratio::Sine, x, p, d); }, mpfr_sin, false},
    {"cos", [](const BigNumber& x, int p, bool d) { return ratioOf(Ratio::Cosine, x, p, d); }, mpfr_cos, false},
    {"tan", [](const BigNumber& x, int p, bool d) { return ratioOf(Ratio::Tangent, x, p, d); }, mpfr_tan, false},
    {"atan", [](const BigNumber& x, int p, bool d) { return inverseOf(Inverse::Tangent, x, p, d); }, mpfr_atan, false},
    {"asin", [](const BigNumber& x, int p, bool d) { return inverseOf(Inverse::Sine, x, p, d); }, mpfr_asin, true},
    {"acos", [](const BigNumber& x, int p, bool d) { return inverseOf(Inverse::Cosine, x, p, d); }, mpfr_acos, true},
};

void expectAgrees(const Function& f, const BigNumber& x, int precision)
{
    const int digits = precision < 1 ? 1 : precision;
    const RoundedDecimal expected = referenceOf(f.reference, x, digits);
    const RoundedDecimal actual = decimalOf(f.ours(x, precision, false));
    EXPECT_EQ(describe(actual), describe(expected))
        << f.name << " of " << (x.negative ? "-" : "") << storedDigits(x) << "e" << x.exponent << " at " << precision;
}

}  // namespace

TEST(Trigonometry, AgreesWithMpfrOnRandomArguments)
{
    for (const Function& f : kFunctions) {
        for (int i = 0; i < 40; ++i) {
            const int precision = randomInt(0, 60);
            const int length = randomInt(1, 30);
            const int exponent = f.unitInterval ? randomInt(-8, -1) : randomInt(-8, 6);
            expectAgrees(f, randomNumber(length, exponent), precision);
        }
    }
}
