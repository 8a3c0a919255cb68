// The golden ratio and Catalan's constant against MPFR, correctly rounded to N digits.

#include <gtest/gtest.h>

#include "functions/constants.h"
#include "mpfr_rounding.h"
#include "support/random_source.h"

namespace {

// Checks the golden ratio and Catalan's constant against MPFR: each entry pairs the engine's
// function with an MPFR reference, and expectAgrees compares their decimal forms at one precision.
// Fixed precisions from 0 to 3000 and twenty random ones run per constant, with 100000 digits in a
// separate test.
struct Constant {
    const char* name;
    BigNumber (*ours)(int precision);
    MpfrConstant reference;
};

const Constant kConstants[] = {
    {"phi", goldenRatio, goldenRatioReference},
    {"catalan", catalanConstant, mpfr_const_catalan},
};

void expectAgrees(const Constant& c, int precision)
{
    // Precision 0 is referenced at 1 digit, so the engine's result at 0 must equal the one-digit
    // rounding.
    const RoundedDecimal expected = referenceConstant(c.reference, precision < 1 ? 1 : precision);
    EXPECT_EQ(describe(decimalOf(c.ours(precision))), describe(expected)) << c.name << " at " << precision;
}

}  // namespace

TEST(Constants, AgreeWithMpfr)
{
    for (const Constant& c : kConstants) {
        for (int precision : {0, 1, 2, 3, 10, 29, 100, 1024, 3000})
            expectAgrees(c, precision);
        for (int i = 0; i < 20; ++i)
            expectAgrees(c, randomInt(1, 3000));
    }
}

TEST(Constants, AgreeWithMpfrAtAHundredThousandDigits)
{
    for (const Constant& c : kConstants)
        expectAgrees(c, 100000);
}
