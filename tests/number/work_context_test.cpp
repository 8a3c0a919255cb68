// The context of a long operation: its precision reaches the engine as an argument,
// never through the setting; its cancel check and progress sink reach the engine's
// loops on the thread that installed them, and nowhere else.

#include <gtest/gtest.h>

#include <thread>

#include "generators/generators.h"
#include "number/big_number.h"
#include "number/settings.h"
#include "number/work_context.h"
#include "support/decimal_reference.h"

namespace {

// The setting is set far from the precision passed: a result that followed the
// setting would have the wrong number of digits.
class SettingFarOff {
public:
    SettingFarOff() : saved(g_precision) { g_precision = 7; }
    ~SettingFarOff() { g_precision = saved; }
    SettingFarOff(const SettingFarOff&) = delete;
    SettingFarOff& operator=(const SettingFarOff&) = delete;

private:
    int saved;
};

}  // namespace

// 1/3 rounds to P - 1 = g + 1 threes (P = g + 2 for a one-digit operand); the roots
// are x*y^(k-1) for y of that many digits: sqrt 2 = 2y has one digit more, and the
// cube root 2y^2 about twice as many. Each length is the precision's, not the setting's.
TEST(WorkContext, ThePrecisionPassedDecidesTheDigitsNotTheSetting)
{
    const SettingFarOff setting;
    struct Case {
        const char* name;
        BigNumber (*compute)(int precision);
        int precision;
        int digits;  // significant digits of the result
    };
    const Case cases[] = {
        {"1/3", [](int g) { return BigNumber(3).reciprocal(g); }, 300, 301},
        {"2/3", [](int g) { return BigNumber(2).dividedBy(BigNumber(3), g); }, 300, 301},
        {"3^-1", [](int g) { return BigNumber(3).integerPower(-1, g); }, 300, 301},
        {"sqrt 2", [](int g) { return BigNumber(2).squareRoot(g); }, 300, 302},
        {"cube root of 2", [](int g) { return BigNumber(2).nthRoot(3, g); }, 300, 603},
        {"1/3 at 0", [](int g) { return BigNumber(3).reciprocal(g); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.compute(c.precision).length, c.digits);
    }
}

TEST(WorkContext, AnInstalledCancelStopsTheEngineOnThatThreadOnly)
{
    const BigNumber a = randomNumber(5000, 4999);
    WorkContext context(100);
    context.cancel.requestCancel();
    {
        const WorkScope scope(context);
        EXPECT_THROW(a.times(a), WorkCancelled);
        EXPECT_THROW(a.plus(a), WorkCancelled);
        EXPECT_THROW(BigNumber(2).squareRoot(context.precision), WorkCancelled);
        std::thread other([&a] { EXPECT_EQ(valueOf(a.times(a)), referenceProduct(a, a)); });
        other.join();
    }
    EXPECT_EQ(valueOf(a.times(a)), referenceProduct(a, a));  // the scope has ended
}

TEST(WorkContext, ScopesNestAndGiveBackTheCheckBeforeThem)
{
    const BigNumber a = randomNumber(3000, 10);
    WorkContext outer(10);
    WorkContext inner(10);
    inner.cancel.requestCancel();
    const WorkScope outerScope(outer);
    {
        const WorkScope innerScope(inner);
        EXPECT_THROW(a.square(), WorkCancelled);
    }
    EXPECT_EQ(valueOf(a.square()), referenceProduct(a, a));
    outer.cancel.requestCancel();
    EXPECT_THROW(a.square(), WorkCancelled);
}

// The factorial reports one step a bit of the largest prime power it forms, the
// statistics one a value, to the sink of the thread's context.
TEST(WorkContext, StepsGoToTheInstalledSink)
{
    WorkContext context(1024);
    {
        const WorkScope scope(context);
        BigNumber(3000).factorial();
    }
    EXPECT_GT(context.progress.total(), 0);
    EXPECT_LT(context.progress.done(), context.progress.total());
    EXPECT_GT(context.progress.done(), 0);

    WorkContext statistics(1024);
    const BigNumber values[] = {BigNumber(1), BigNumber(2), BigNumber(3), BigNumber(4)};
    {
        const WorkScope scope(statistics);
        sum(values, 4);
    }
    EXPECT_EQ(statistics.progress.total(), 4);
    EXPECT_EQ(statistics.progress.done(), 3);

    WorkContext untouched(1024);
    sum(values, 4);  // no scope: reported nowhere that is read
    EXPECT_EQ(untouched.progress.total(), 0);
}

// Each long work reports steps the bar can follow: a known total, and a last step that
// ends at it, so that the bar neither stands still through the work nor stops short
// of its end (pi, summed by binary splitting, once reported none).
TEST(WorkContext, LongWorksReportStepsUpToTheirTotal)
{
    const BigNumber longOperand = randomNumber(30000, 29999);
    const BigNumber divisor = randomNumber(15000, 14999);
    struct Case {
        const char* name;
        void (*compute)(const BigNumber& a, const BigNumber& b);
    };
    const Case cases[] = {
        {"pi", [](const BigNumber&, const BigNumber&) { delete[] computePi(60000); }},
        {"e", [](const BigNumber&, const BigNumber&) { delete[] computeE(60000); }},
        {"n!", [](const BigNumber&, const BigNumber&) { BigNumber(20000).factorial(); }},
        {"square root", [](const BigNumber& a, const BigNumber&) { a.squareRoot(20000); }},
        {"root of order -7", [](const BigNumber&, const BigNumber&) { BigNumber(2).nthRoot(-7, 20000); }},
        {"quotient", [](const BigNumber& a, const BigNumber& b) { a.dividedBy(b, 20000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkContext context(20000);
        {
            const WorkScope scope(context);
            c.compute(longOperand, divisor);
        }
        EXPECT_GT(context.progress.total(), 0);
        EXPECT_LT(context.progress.done(), context.progress.total());
        EXPECT_EQ(context.progress.stepEnd(), context.progress.total());
    }
}
