// Every refusal of an operator or generator: the message, and nothing else changed.
#include "number/result_size.h"
#include "stack/stack_test_fixture.h"

namespace {

struct RefusalCase {
    const char* name;
    ListCommand command;
    std::vector<std::string> typed;  // bottom first
    const char* message;
};

const char kNotEnough[] = "Not enough arguments";
const char kDivisionByZero[] = "Division by zero";
const char kRootOfNegative[] = "Root of a negative number";
const char kNotWhole[] = "Not a whole number";
const char kFactorialOfNegative[] = "Factorial of a negative number";
const char kTooLarge[] = "Result too large";

const RefusalCase kRefusalCases[] = {
    {"+", &ArgumentList::applyPlus, {"1"}, kNotEnough},
    {"-", &ArgumentList::applyMinus, {}, kNotEnough},
    {"x", &ArgumentList::applyTimes, {"2"}, kNotEnough},
    {"/", &ArgumentList::applyDivide, {"2"}, kNotEnough},
    {"x^y", &ArgumentList::applyPower, {"2"}, kNotEnough},
    {"x^(1/y)", &ArgumentList::applyRoot, {"2"}, kNotEnough},
    {"x^2", &ArgumentList::applySquare, {}, kNotEnough},
    {"x^(1/2)", &ArgumentList::applySquareRoot, {}, kNotEnough},
    {"n!", &ArgumentList::applyFactorial, {}, kNotEnough},
    {"1/n", &ArgumentList::applyReciprocal, {}, kNotEnough},

    {"/", &ArgumentList::applyDivide, {"5", "0"}, kDivisionByZero},
    {"/", &ArgumentList::applyDivide, {"5", "-0.00"}, kDivisionByZero},
    {"1/n", &ArgumentList::applyReciprocal, {"0"}, kDivisionByZero},
    {"x^y", &ArgumentList::applyPower, {"0", "-2"}, kDivisionByZero},
    {"x^(1/y)", &ArgumentList::applyRoot, {"8", "0"}, kDivisionByZero},
    {"x^(1/y)", &ArgumentList::applyRoot, {"0", "-3"}, kDivisionByZero},

    {"x^(1/2)", &ArgumentList::applySquareRoot, {"-4"}, kRootOfNegative},
    {"x^(1/y)", &ArgumentList::applyRoot, {"-16", "4"}, kRootOfNegative},
    {"x^(1/y)", &ArgumentList::applyRoot, {"-16", "-2"}, kRootOfNegative},

    {"x^y", &ArgumentList::applyPower, {"-2", "2.5"}, "Fractional power of a negative number"},
    {"x^y", &ArgumentList::applyPower, {"-.01", ".5"}, "Fractional power of a negative number"},
    {"x^y", &ArgumentList::applyPower, {"0", "-.5"}, kDivisionByZero},
    {"x^y", &ArgumentList::applyPower, {"10", "2000000000.5"}, kTooLarge},
    {"x^(1/y)", &ArgumentList::applyRoot, {"8", "1.5"}, kNotWhole},
    {"x^(1/y)", &ArgumentList::applyRoot, {"8", "-.5"}, kNotWhole},
    {"n!", &ArgumentList::applyFactorial, {"2.5"}, kNotWhole},
    {"n!", &ArgumentList::applyFactorial, {"-2.5"}, kNotWhole},

    {"n!", &ArgumentList::applyFactorial, {"-3"}, kFactorialOfNegative},

    {"x^y", &ArgumentList::applyPower, {"2", "1e9"}, kTooLarge},
    {"x^y", &ArgumentList::applyPower, {"2", "-1e9"}, kTooLarge},
    {"x^y", &ArgumentList::applyPower, {"7", "999999999"}, kTooLarge},
    {"x^y", &ArgumentList::applyPower, {"1e1500000000", "2"}, kTooLarge},
    {"x^(1/y)", &ArgumentList::applyRoot, {"2", "1e9"}, kTooLarge},
    {"x^(1/y)", &ArgumentList::applyRoot, {"1e100000000", "-1"}, kTooLarge},  // 1/x to 10^8 digits
    {"n!", &ArgumentList::applyFactorial, {"1e9"}, kTooLarge},
    {"n!", &ArgumentList::applyFactorial, {"100000000"}, kTooLarge},
    {"x^2", &ArgumentList::applySquare, {"1e1500000000"}, kTooLarge},
    {"x", &ArgumentList::applyTimes, {"1e1500000000", "1e1500000000"}, kTooLarge},
    {"+", &ArgumentList::applyPlus, {"1e1999999999", ".1"}, kTooLarge},
    {"-", &ArgumentList::applyMinus, {"1e1999999999", ".1"}, kTooLarge},
    {"/", &ArgumentList::applyDivide, {"1", "1e1999999999"}, kTooLarge},
    {"1/n", &ArgumentList::applyReciprocal, {"1e1999999999"}, kTooLarge},
    {"x^(1/2)", &ArgumentList::applySquareRoot, {"1e1999999999"}, kTooLarge},
};

class RefusalTest : public StackTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ShowsWhyAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    enterAll(c.typed);
    ASSERT_TRUE(window().errors.empty()) << "every operand is typed as valid text";
    lastArgument() = "before";
    std::vector<std::string> rowsBefore = rows();
    std::vector<std::string> stackBefore = renderedStack();

    (list.*c.command)();

    EXPECT_EQ(window().errors, std::vector<std::string>{c.message});
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(renderedStack(), stackBefore);
    EXPECT_EQ(lastArgument(), "before");
    EXPECT_EQ(window().waitCursorsShown, 1);
    EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow);
}

INSTANTIATE_TEST_SUITE_P(Operands, RefusalTest, ::testing::ValuesIn(kRefusalCases));

// 0 + 10^-1000001 keeps the million zeros in front of its 1 at the exponent 0; a
// product drops them, so it lies a million places below what the stored exponent says.
// By 10^-1999000000 that takes it past the exponent limit.
TEST_F(StackTest, AProductOfAnUntrimmedSumIsCheckedByItsValue)
{
    enterAll({".1", "1000000"});
    list.applyPower();
    enter("1999");
    list.applyPower();
    enterAll({"0", ".1", "1000001"});
    list.applyPower();
    list.applyPlus();
    ASSERT_TRUE(window().errors.empty());
    ASSERT_EQ(rows(), (std::vector<std::string>{"1e-1999000000", "0." + std::string(24, '0') + "e0"}))
        << "the sum is untrimmed: its leading zeros are rendered";
    lastArgument() = "before";

    list.applyTimes();

    EXPECT_EQ(window().errors, std::vector<std::string>{kTooLarge});
    EXPECT_EQ(list.calculator.count, 2);
    EXPECT_EQ(lastArgument(), "before");
}

// A precision that only a direct write could set: the generators refuse it before
// they compute anything. "Rand" shows no wait cursor, refused or not.
TEST_F(StackTest, GeneratorsRefuseAPrecisionBeyondTheLimits)
{
    const ListCommand generators[] = {&ArgumentList::pushPi, &ArgumentList::pushE, &ArgumentList::pushRandom};
    enter("1");
    lastArgument() = "before";
    g_precision = static_cast<int>(kMaxDigits) * 2;
    for (ListCommand command : generators)
        (list.*command)();
    g_precision = 1024;
    EXPECT_EQ(window().errors, (std::vector<std::string>{kTooLarge, kTooLarge, kTooLarge}));
    EXPECT_EQ(rows(), std::vector<std::string>{"1"});
    EXPECT_EQ(lastArgument(), "before");
    EXPECT_EQ(window().waitCursorsShown, 2);
    EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow);
}

}  // namespace
