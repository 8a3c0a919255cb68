// The calculator without windows: every command of the table refused on a stack too
// short for it, refused by its size check, and run to a known value; undo and redo of
// each kind of command; the rows a face keeps following every change.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/command_table.h"
#include "calculator/calculator_fixture.h"
#include "number/settings.h"

namespace {

TEST(CommandTable, EachRowStandsAtItsIdAndTheTokensAreDistinct)
{
    std::set<std::string> tokens;
    for (size_t i = 0; i < kCommandCount; ++i) {
        const Command& command = kCommands[i];
        EXPECT_EQ(&commandOf(command.id), &command) << command.name;
        const bool computed = command.shape != CommandShape::Stack && command.shape != CommandShape::StackOperator;
        EXPECT_EQ(computed, command.work != nullptr && command.refusal != nullptr) << command.name;
        EXPECT_EQ(!computed, command.run != nullptr) << command.name;
        if (command.token) {
            EXPECT_TRUE(tokens.insert(command.token).second) << "token twice: " << command.token;
            EXPECT_EQ(commandOfToken(command.token), &command);
        }
    }
    // An alias is a token of its own that names its row, and no row's token.
    for (size_t i = 0; i < kTokenAliasCount; ++i) {
        const TokenAlias& alias = kTokenAliases[i];
        EXPECT_TRUE(tokens.insert(alias.token).second) << "token twice: " << alias.token;
        EXPECT_EQ(commandOfToken(alias.token), &commandOf(alias.id)) << alias.token;
    }
    EXPECT_EQ(commandOfToken("*"), &commandOf(CommandId::Times));
    EXPECT_EQ(commandOfToken("nonsense"), nullptr);
}

// A computed command: the stack (or data list) it runs on, and what it leaves on top.
struct ComputedCase {
    CommandId id;
    std::vector<std::string> operands;  // the stack, or the data list of a statistic
    std::string top;                    // the result's rendering; empty for Rand
};

const ComputedCase kComputedCases[] = {
    {CommandId::Plus, {"7", "3.5"}, "10.5"},
    {CommandId::Minus, {"7", "10"}, "-3"},
    {CommandId::Times, {"123456789", "987654321"}, "121932631112635269"},
    {CommandId::Divide, {"7.5", "2.5"}, "3"},
    {CommandId::Power, {"-2", "5"}, "-32"},
    {CommandId::Root, {"1000", "3"}, "10"},
    {CommandId::Square, {"-1.1"}, "1.21"},
    {CommandId::SquareRoot, {"144"}, "12"},
    {CommandId::Factorial, {"20"}, "2432902008176640000"},
    {CommandId::Reciprocal, {"-8"}, "-.125"},
    {CommandId::Pi, {}, "3.141592653589793238462643e0"},
    {CommandId::E, {}, "2.718281828459045235360287e0"},
    {CommandId::Random, {}, ""},
    {CommandId::Sum, {"1", "2", "3", "4"}, "10"},
    {CommandId::Average, {"1", "2", "3", "4"}, "2.5"},
    {CommandId::StandardDeviation, {"2", "4", "4", "4", "5", "5", "7", "9"}, "2.138089935299395077476427e0"},
    {CommandId::Modulo, {"-17", "5"}, "3"},
    {CommandId::IntegerQuotient, {"-17", "5"}, "-4"},
    {CommandId::Gcd, {"-84", "36"}, "12"},
    {CommandId::Lcm, {"-4", "6"}, "12"},
    {CommandId::PowerModulo, {"3", "200", "1000000007"}, "136318165"},
    {CommandId::PrimeTest, {"1000000007"}, "1"},
    {CommandId::IntegerSquareRoot, {"1000000"}, "1000"},
    {CommandId::NaturalLog, {"2"}, "6.931471805599453094172321e-1"},
    {CommandId::CommonLog, {"1000"}, "3"},
    {CommandId::Exponential, {"1"}, "2.718281828459045235360287e0"},
    {CommandId::PowerOfTen, {"-.5"}, "3.162277660168379331998893e-1"},
    {CommandId::HyperbolicSine, {"1"}, "1.175201193643801456882381e0"},
    {CommandId::HyperbolicCosine, {"1"}, "1.543080634815243778477905e0"},
    {CommandId::HyperbolicTangent, {"-1"}, "-7.615941559557648881194582e-1"},
    {CommandId::Ln2, {}, "6.931471805599453094172321e-1"},
    {CommandId::Ln10, {}, "2.302585092994045684017991e0"},
    {CommandId::EulerGamma, {}, "5.772156649015328606065120e-1"},
};

void PrintTo(const ComputedCase& c, std::ostream* out)
{
    *out << commandOf(c.id).name;
}

// The cases of the commands that take operands: every one but the generators.
std::vector<ComputedCase> casesTakingOperands()
{
    std::vector<ComputedCase> cases;
    for (const ComputedCase& c : kComputedCases)
        if (commandOf(c.id).shape != CommandShape::Generator)
            cases.push_back(c);
    return cases;
}

class ComputedCommandTest : public CalculatorTest, public ::testing::WithParamInterface<ComputedCase> {
protected:
    const Command& command() { return commandOf(GetParam().id); }

    // The operands on the stack, or in the data list of a statistic.
    void prepare(const std::vector<std::string>& operands)
    {
        if (command().shape == CommandShape::Statistic)
            fillDataList(operands);
        else
            enterAll(operands);
    }
};

TEST_P(ComputedCommandTest, RunsToItsValueAndUndoAndRedoGoBothWays)
{
    const ComputedCase& c = GetParam();
    // A statistic's values go through the stack first, which is then emptied.
    if (command().shape == CommandShape::Statistic)
        prepare(c.operands);
    enterAll({"42"});
    if (command().shape != CommandShape::Statistic)
        prepare(c.operands);
    const std::vector<std::string> before = renderedStack();
    lastArgument = "before";
    calculator.run(command());
    ASSERT_TRUE(refusals.empty()) << refusals.front();
    const std::vector<std::string> after = renderedStack();
    ASSERT_FALSE(after.empty());
    if (c.id == CommandId::Random)
        EXPECT_TRUE(isNumberText(after.back().c_str()));
    else
        EXPECT_EQ(after.back(), c.top);
    EXPECT_EQ(after.front(), "42") << "the stack below the operands stays";
    EXPECT_EQ(stackRows, after) << "the rows follow the stack";
    const bool shows = command().shape != CommandShape::Generator;
    EXPECT_EQ(lastArgument, shows ? after.back() : "before");

    calculator.run(commandOf(CommandId::Undo));
    EXPECT_EQ(renderedStack(), before);
    EXPECT_EQ(stackRows, before);
    EXPECT_EQ(lastArgument, "before");
    calculator.run(commandOf(CommandId::Redo));
    EXPECT_EQ(renderedStack(), after);
    EXPECT_EQ(stackRows, after);
    EXPECT_EQ(lastArgument, shows ? after.back() : "before");
}

using TooFewOperandsTest = ComputedCommandTest;

// Too few operands: the operators' own refusal, or the statistics' "Not enough data".
TEST_P(TooFewOperandsTest, IsRefusedAndChangesNothing)
{
    const ComputedCase& c = GetParam();
    const std::vector<std::string> fewer(c.operands.begin() + 1, c.operands.end());
    const std::vector<std::string> tooFew =
        command().shape == CommandShape::Statistic ? std::vector<std::string>(c.operands.begin(), c.operands.begin() + 1)
                                                   : fewer;
    prepare(tooFew);
    const std::vector<std::string> before = renderedStack();
    lastArgument = "before";
    calculator.run(command());
    const char* expected = command().shape == CommandShape::Statistic ? "Not enough data" : "Not enough arguments";
    EXPECT_EQ(refusals, std::vector<std::string>{expected});
    EXPECT_EQ(renderedStack(), before);
    EXPECT_EQ(stackRows, before);
    EXPECT_EQ(lastArgument, "before");
}

// With no room left beside what the lists hold, every result is too large.
TEST_P(ComputedCommandTest, IsRefusedByItsSizeCheckAndChangesNothing)
{
    prepare(GetParam().operands);
    calculator.maxHeldDigits = calculator.heldDigits();
    const std::vector<std::string> before = renderedStack();
    calculator.run(command());
    EXPECT_EQ(refusals, std::vector<std::string>{"Result too large"});
    EXPECT_EQ(renderedStack(), before);
    EXPECT_EQ(stackRows, before);
}

INSTANTIATE_TEST_SUITE_P(EveryComputedCommand, ComputedCommandTest, ::testing::ValuesIn(kComputedCases));
INSTANTIATE_TEST_SUITE_P(EveryCommandTakingOperands, TooFewOperandsTest, ::testing::ValuesIn(casesTakingOperands()));

TEST_F(CalculatorTest, StackCommandsAreUndoneAndRedone)
{
    enterAll({"1", "2"});
    calculator.run(commandOf(CommandId::Copy));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"1", "2", "2"}));
    calculator.run(commandOf(CommandId::Delete));
    calculator.run(commandOf(CommandId::Delete));
    EXPECT_EQ(renderedStack(), std::vector<std::string>{"1"});
    calculator.run(commandOf(CommandId::Undo));
    calculator.run(commandOf(CommandId::Undo));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"1", "2", "2"}));
    calculator.run(commandOf(CommandId::Undo));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"1", "2"}));
    calculator.run(commandOf(CommandId::Redo));
    calculator.run(commandOf(CommandId::Redo));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(stackRows, renderedStack());
    EXPECT_TRUE(refusals.empty());
}

// "Retrieve", "Copy" and "Delete" change the data list alone; "Load" pushes the
// selected value, or the last, as one change of the stack.
TEST_F(CalculatorTest, DataListCommandsKeepTheirRowsAndLoadIsUndone)
{
    int selected = -1;
    calculator.view.selectedDataRow = [&selected] { return selected; };
    enterAll({"5", "-6"});
    calculator.run(commandOf(CommandId::Retrieve));
    calculator.run(commandOf(CommandId::CopyLastValue));
    EXPECT_EQ(dataRows, (std::vector<std::string>{"5", "-6", "-6"}));
    calculator.run(commandOf(CommandId::DeleteLastValue));
    EXPECT_EQ(dataRows, (std::vector<std::string>{"5", "-6"}));
    EXPECT_EQ(calculator.dataCount, 2);
    selected = 0;
    calculator.run(commandOf(CommandId::Load));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"5", "-6", "5"}));
    calculator.run(commandOf(CommandId::Undo));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"5", "-6"}));
    EXPECT_EQ(calculator.dataCount, 2) << "undo takes back changes of the stack alone";
    selected = -1;
    calculator.run(commandOf(CommandId::Load));
    EXPECT_EQ(renderedStack().back(), "-6");
    EXPECT_EQ(stackRows, renderedStack());
}

// A computation owns its operands while it works: they leave the stack, and a
// computation that does not finish (cancelled, out of memory) puts the very same
// numbers back.
TEST_F(CalculatorTest, AComputationHoldsItsOperandsAndGivesThemBackWhenItStops)
{
    enterAll({"1", "123456789", "987654321"});
    const double* secondDigits = calculator.arguments[1].digits;
    const double* topDigits = calculator.arguments[2].digits;
    bool operandsWereAway = false;
    calculator.view.computeThenCommit = [&](const char*, WorkContext&, const std::function<void()>& compute,
                                            const std::function<void()>&) {
        compute();
        operandsWereAway = calculator.arguments[1].digits != secondDigits && calculator.arguments[2].digits != topDigits;
        // Stopped here: the commit never comes.
    };
    calculator.run(commandOf(CommandId::Times));
    EXPECT_TRUE(operandsWereAway);
    ASSERT_EQ(calculator.count, 3);
    EXPECT_EQ(calculator.arguments[1].digits, secondDigits);
    EXPECT_EQ(calculator.arguments[2].digits, topDigits);
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"1", "123456789", "987654321"}));
    EXPECT_EQ(stackRows, renderedStack());
    EXPECT_FALSE(calculator.history.canRedo());
}

// Should the data list go while a statistic reads it (its window closed), the values
// the statistic holds go with the computation, and its result is still pushed.
TEST_F(CalculatorTest, AStatisticWhoseDataListWentMeanwhileLeavesItEmpty)
{
    fillDataList({"1", "2", "3"});
    calculator.view.computeThenCommit = [&](const char*, WorkContext&, const std::function<void()>& compute,
                                            const std::function<void()>& commit) {
        compute();
        calculator.clearDataList();
        commit();
    };
    calculator.run(commandOf(CommandId::Sum));
    EXPECT_EQ(calculator.dataCount, 0);
    EXPECT_EQ(renderedStack(), std::vector<std::string>{"6"});
    EXPECT_EQ(calculator.heldDigits(), 1);
}

// The command line shows no rows and no "Last Argument": the calculator runs its
// commands without a face, computing at once.
TEST(FacelessCalculator, RunsCommandsAndUndoWithoutAView)
{
    Calculator calculator;
    ASSERT_TRUE(calculator.pushNumberText("12"));
    calculator.run(commandOf(CommandId::Square));
    calculator.run(commandOf(CommandId::Reciprocal));
    ASSERT_EQ(calculator.count, 1);
    EXPECT_STREQ(calculator.arguments[0].toText(), "6.944444444444444444444444e-3");
    EXPECT_FALSE(calculator.pushNumberText("1,5")) << "refused without a face to tell";
    calculator.run(commandOf(CommandId::Divide));
    EXPECT_EQ(calculator.count, 1) << "too few operands change nothing";
    calculator.run(commandOf(CommandId::Undo));
    calculator.run(commandOf(CommandId::Undo));
    ASSERT_EQ(calculator.count, 1);
    EXPECT_STREQ(calculator.arguments[0].toText(), "12");
}

}  // namespace
