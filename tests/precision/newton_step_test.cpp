// The pieces of a Newton pass are exact identities: 1 - v and 1 + r by digit
// steps, and the inverse-root step y*(1 + c*r), with c*r divided by k where c
// is long, against the plain sums and products. The iterations cannot show a
// fault here themselves: their guard digits absorb an error in the last
// digits of a step.

#include <gtest/gtest.h>

#include <string>

#include "number/big_number.h"
#include "number/newton_schedule.h"
#include "number/newton_step.h"
#include "number/unit_steps.h"
#include "precision_support.h"

namespace {

std::string valueText(BigNumber number)
{
    number.trim();
    return plainText(number);
}

// 0 < |r| < 1 shaped like a cut residual: a nonzero first digit, often a run
// of nines after it (which turns into zeros of 1 - |r|), sometimes zeros at
// the end.
BigNumber randomResidual(bool negative)
{
    const int length = randomInt(0, 3) == 0 ? randomInt(100, 400) : randomInt(1, 30);
    std::string digits(1, static_cast<char>('0' + randomInt(1, 9)));
    const int nines = randomInt(0, 2) == 0 ? randomInt(1, length) : 0;
    for (int i = 1; i < length; ++i) {
        digits += static_cast<char>(i <= nines ? '9' : '0' + randomInt(0, 9));
    }
    if (randomInt(0, 3) == 0) {
        digits += std::string(static_cast<std::size_t>(randomInt(1, 5)), '0');
    }
    const int exponent = randomInt(0, 4) == 0 ? -randomInt(31, 400) : -randomInt(1, 30);
    return untrimmed(digits, exponent, negative);
}

TEST(NewtonStep, OnePlusIsTheSum)
{
    for (int i = 0; i < 600; ++i) {
        const BigNumber r = randomResidual(randomInt(0, 1) == 1);
        SCOPED_TRACE(plainText(r).substr(0, 80));
        const BigNumber sum = onePlus(r);
        EXPECT_EQ(plainText(sum), valueText(g_one.plus(r)));
        EXPECT_TRUE(isTrimmed(sum));
    }
    for (const char* text : {"2.5", "-1", "-7.25", "1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(valueText(onePlus(decimal(text))), valueText(g_one.plus(decimal(text))));
    }
}

TEST(NewtonStep, SubtractFromOneIsTheDifference)
{
    for (int i = 0; i < 600; ++i) {
        BigNumber v = randomResidual(false);
        v.trim();
        if (randomInt(0, 3) == 0) {
            v = g_one.plus(v);  // 1 point something
            v.trim();
        }
        SCOPED_TRACE(plainText(v).substr(0, 80));
        BigNumber difference(v);
        difference.subtractFromOne();
        EXPECT_EQ(plainText(difference), valueText(g_one.minus(v)));
        EXPECT_TRUE(isTrimmed(difference));
    }
}

// y*(1 + c*r) = y + y*(c*r) for the factor the step itself uses, for the
// orders whose c is short (2, 4, 5, 8) and those whose c*r divides by k.
TEST(NewtonStep, NextEstimateIsTheNewtonStep)
{
    for (const int k : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 97, 1000003}) {
        for (const long long target : {12LL, 40LL, 300LL, 2000LL}) {
            SCOPED_TRACE("order " + std::to_string(k) + ", target " + std::to_string(target));
            const NewtonStep step(k, k == 2, target, target / 3);
            for (int i = 0; i < 8; ++i) {
                const BigNumber y = randomOperand(static_cast<int>(target) + 10, randomInt(-50, 50), false);
                const BigNumber r = randomResidual(randomInt(0, 1) == 1);
                SCOPED_TRACE(plainText(r).substr(0, 60));
                EXPECT_EQ(valueText(step.next(y, r)), valueText(y.plus(y.times(step.factor().times(r)))));
            }
        }
    }
}

}  // namespace
