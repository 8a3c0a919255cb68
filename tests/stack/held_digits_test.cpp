// The budget of digits the stack and the data list share: each command of the main
// window that adds digits runs when they reach the budget exactly, and is refused one
// digit beyond it with nothing changed.
#include <functional>
#include <ostream>

#include "number/result_size.h"
#include "calculator/operand_checks.h"
#include "stack/stack_test_fixture.h"

namespace {

struct HeldCase {
    const char* name;
    ListCommand command;
    std::vector<std::string> typed;  // bottom first; the operators take the top ones
    const char* field;               // the text in "Argument" when the command runs
    // The digits the command adds: what it pushes, or for an operator and a generator
    // the bound on the largest number its work builds, its result included.
    std::function<long long(const BigNumber* top)> added;
};

const HeldCase kHeldCases[] = {
    // "-123.4500" is the five digits 12345.
    {"Enter", &ArgumentList::enterArgument, {"12", "3.5"}, "-123.4500", [](const BigNumber*) { return 5; }},
    {"Enter 0", &ArgumentList::enterArgument, {"12", "3.5"}, "-0.000", [](const BigNumber*) { return 1; }},
    {"Copy", &ArgumentList::copyArgument, {"12", "-3.25"}, "", [](const BigNumber*) { return 3; }},
    {"pi",
     &ArgumentList::pushPi,
     {"12"},
     "",
     [](const BigNumber*) { return sizeOfGenerated(effectivePrecision()).digits; }},
    {"e",
     &ArgumentList::pushE,
     {"12"},
     "",
     [](const BigNumber*) { return sizeOfGenerated(effectivePrecision()).digits; }},
    {"Rand",
     &ArgumentList::pushRandom,
     {"12"},
     "",
     [](const BigNumber*) { return sizeOfGenerated(effectivePrecision()).digits; }},
    {"+",
     &ArgumentList::applyPlus,
     {"98765", "123.25", "-4.5"},
     "",
     [](const BigNumber* top) { return sizeOfSum(top[-1], top[0]).digits; }},
    {"-",
     &ArgumentList::applyMinus,
     {"98765", "123.25", "4.5e7"},
     "",
     [](const BigNumber* top) { return sizeOfSum(top[-1], top[0]).digits; }},
    {"x",
     &ArgumentList::applyTimes,
     {"98765", "123.25", "-4.5"},
     "",
     [](const BigNumber* top) { return sizeOfProduct(top[-1], top[0]).digits; }},
    {"/",
     &ArgumentList::applyDivide,
     {"98765", "123.25", "-7"},
     "",
     [](const BigNumber* top) { return sizeOfQuotient(top[-1], top[0], effectivePrecision()).digits; }},
    {"x^y",
     &ArgumentList::applyPower,
     {"98765", "123.25", "7"},
     "",
     [](const BigNumber* top) { return sizeOfPower(top[-1], 7, effectivePrecision()).digits; }},
    {"x^(1/y)",
     &ArgumentList::applyRoot,
     {"98765", "123.25", "3"},
     "",
     [](const BigNumber* top) { return sizeOfRoot(top[-1], 3, effectivePrecision()).digits; }},
    {"x^2",
     &ArgumentList::applySquare,
     {"98765", "-123.25"},
     "",
     [](const BigNumber* top) { return sizeOfSquare(top[0]).digits; }},
    {"x^(1/2)",
     &ArgumentList::applySquareRoot,
     {"98765", "123.25"},
     "",
     [](const BigNumber* top) { return sizeOfRoot(top[0], 2, effectivePrecision()).digits; }},
    {"n!",
     &ArgumentList::applyFactorial,
     {"98765", "60"},
     "",
     [](const BigNumber*) { return sizeOfFactorial(60).digits; }},
    {"1/n",
     &ArgumentList::applyReciprocal,
     {"98765", "-123.25"},
     "",
     [](const BigNumber* top) { return sizeOfReciprocal(top[0], effectivePrecision()).digits; }},
};

// gtest names a failing case by this.
void PrintTo(const HeldCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeldDigitsTest : public StackTest, public ::testing::WithParamInterface<HeldCase> {
protected:
    // The case's stack, with the budget `beyond` digits short of what the command needs.
    void prepare(const HeldCase& c, long long beyond)
    {
        clearStack();
        list.calculator.maxHeldDigits = kMaxHeldDigits;
        enterAll(c.typed);
        ASSERT_TRUE(window().errors.empty()) << "every argument is typed as valid text";
        window().fieldText[IDC_ARGUMENT] = c.field;
        lastArgument() = "before";
        list.calculator.maxHeldDigits = stackDigits() + c.added(list.calculator.arguments + list.calculator.count - 1) - beyond;
    }
};

TEST_P(HeldDigitsTest, RunsAtTheBudgetAndIsRefusedOneDigitBeyond)
{
    const HeldCase& c = GetParam();
    g_precision = 40;

    prepare(c, 1);
    const std::vector<std::string> rowsBefore = rows();
    const std::vector<std::string> stackBefore = renderedStack();
    const std::vector<const double*> arraysBefore = digitArrays();
    (list.*c.command)();
    EXPECT_EQ(window().errors, std::vector<std::string>{"Result too large"});
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(renderedStack(), stackBefore);
    EXPECT_EQ(digitArrays(), arraysBefore) << "not one argument was replaced";
    EXPECT_EQ(lastArgument(), "before");
    EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow);

    prepare(c, 0);
    const std::vector<std::string> rowsAtBudget = rows();
    (list.*c.command)();
    EXPECT_TRUE(window().errors.empty()) << window().errors.front();
    EXPECT_NE(rows(), rowsAtBudget) << "the command ran";
    EXPECT_EQ(renderedStack(), rows());
    EXPECT_LE(stackDigits(), list.calculator.maxHeldDigits) << "what it left fits the budget";
}

INSTANTIATE_TEST_SUITE_P(Commands, HeldDigitsTest, ::testing::ValuesIn(kHeldCases),
                         [](const ::testing::TestParamInfo<HeldCase>& testInfo) {
                             return "case" + std::to_string(testInfo.index);
                         });

// A new list has the whole budget, and the stack's digits count against it.
TEST_F(StackTest, TheBudgetStartsWholeAndTheArgumentsTakeFromIt)
{
    EXPECT_EQ(list.calculator.maxHeldDigits, kMaxHeldDigits);
    EXPECT_EQ(list.calculator.roomForDigits(), kMaxHeldDigits);
    enterAll({"123.45", "-6e7", "0"});
    EXPECT_EQ(list.calculator.heldDigits(), 7);
    EXPECT_EQ(list.calculator.roomForDigits(), kMaxHeldDigits - 7);
    list.deleteArgument();
    list.deleteArgument();
    EXPECT_EQ(list.calculator.heldDigits(), 5) << "the entries behind the count are not held";
}

// "Enter" refused for the budget keeps its text selected, as after "Invalid Number".
TEST_F(StackTest, EnterBeyondTheBudgetKeepsTheTextSelected)
{
    enter("12");
    list.calculator.maxHeldDigits = 4;
    enter("123");
    EXPECT_EQ(window().errors, std::vector<std::string>{"Result too large"});
    EXPECT_EQ(window().fieldText[IDC_ARGUMENT], "123");
    EXPECT_TRUE(window().allTextSelected[IDC_ARGUMENT]);
    EXPECT_EQ(rows(), std::vector<std::string>{"12"});
}

}  // namespace
