// The Stack menu's commands on the calculator: each run to its result with its rows,
// taken back by Undo and done again by Redo; the moves without a copy of any digit;
// Over, Pick and Last Operands within the budget; "N pick" without a selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/calculator_fixture.h"
#include "calculator/command_table.h"

namespace {

struct StackCase {
    const char* name;
    CommandId id;
    std::vector<std::string> before;
    int selected;  // the selected row, -1 for none
    std::vector<std::string> after;
};

const StackCase kStackCases[] = {
    {"swap", CommandId::Swap, {"1", "2", "3"}, -1, {"1", "3", "2"}},
    {"swap of two", CommandId::Swap, {"-7", ".5"}, -1, {".5", "-7"}},
    {"roll down", CommandId::RollDown, {"1", "2", "3", "4"}, -1, {"4", "1", "2", "3"}},
    {"roll up", CommandId::RollUp, {"1", "2", "3", "4"}, -1, {"2", "3", "4", "1"}},
    {"roll down of two", CommandId::RollDown, {"1", "2"}, -1, {"2", "1"}},
    {"over", CommandId::Over, {"1", "2", "3"}, -1, {"1", "2", "3", "2"}},
    {"pick the bottom", CommandId::Pick, {"10", "20", "30"}, 0, {"10", "20", "30", "10"}},
    {"pick the top", CommandId::Pick, {"10", "20", "30"}, 2, {"10", "20", "30", "30"}},
    {"clear", CommandId::ClearStack, {"1", "-2", "300000"}, -1, {}},
    {"negate", CommandId::Negate, {"1", "2.5"}, -1, {"1", "-2.5"}},
    {"negate a negative", CommandId::Negate, {"-3"}, -1, {"3"}},
    {"negate zero", CommandId::Negate, {"5", "0"}, -1, {"5", "0"}},
};

void PrintTo(const StackCase& c, std::ostream* out)
{
    *out << c.name;
}

class StackCommandTest : public CalculatorTest, public ::testing::WithParamInterface<StackCase> {
protected:
    StackCommandTest()
    {
        calculator.view.selectedStackRow = [this] { return selected; };
    }

    // The digit arrays of the stack, bottom first.
    std::vector<const double*> digitArrays() const
    {
        std::vector<const double*> arrays;
        for (int i = 0; i < calculator.count; ++i)
            arrays.push_back(calculator.arguments[i].digits);
        return arrays;
    }

    int selected = -1;
};

TEST_P(StackCommandTest, RunsAndUndoAndRedoGoBothWays)
{
    const StackCase& c = GetParam();
    enterAll(c.before);
    selected = c.selected;
    lastArgument = "before";
    calculator.run(commandOf(c.id));
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(renderedStack(), c.after);
    EXPECT_EQ(stackRows, c.after) << "the rows follow the stack";
    EXPECT_EQ(lastArgument, "before");

    calculator.run(commandOf(CommandId::Undo));
    EXPECT_EQ(renderedStack(), c.before);
    EXPECT_EQ(stackRows, renderedStack());
    calculator.run(commandOf(CommandId::Redo));
    EXPECT_EQ(renderedStack(), c.after);
    EXPECT_EQ(stackRows, renderedStack());
    calculator.run(commandOf(CommandId::Undo));
    EXPECT_EQ(renderedStack(), c.before) << "undo after redo";
    EXPECT_EQ(lastArgument, "before");
    EXPECT_TRUE(refusals.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryStackCommand, StackCommandTest, ::testing::ValuesIn(kStackCases));

// Too few arguments: "Not enough arguments", and nothing to undo.
TEST_F(CalculatorTest, StackCommandsShortOfArgumentsAreRefused)
{
    const struct {
        CommandId id;
        std::vector<std::string> stack;
    } cases[] = {
        {CommandId::Swap, {"1"}},     {CommandId::Swap, {}},     {CommandId::RollDown, {"1"}},
        {CommandId::RollUp, {}},      {CommandId::Over, {"1"}},  {CommandId::Negate, {}},
        {CommandId::Pick, {"1", "2"}},  // no row selected
        {CommandId::LastOperands, {"1", "2"}},  // no operator has run
    };
    for (const auto& c : cases) {
        Calculator fresh;
        CalculatorView& view = fresh.view;
        std::vector<std::string> messages;
        view.refuse = [&messages](const char* message) { messages.emplace_back(message); };
        view.selectedStackRow = [] { return -1; };
        for (const std::string& text : c.stack)
            ASSERT_TRUE(fresh.pushNumberText(text.c_str()));
        fresh.run(commandOf(c.id));
        EXPECT_EQ(messages, std::vector<std::string>{"Not enough arguments"}) << commandOf(c.id).name;
        EXPECT_EQ(fresh.count, static_cast<int>(c.stack.size())) << commandOf(c.id).name;
        fresh.run(commandOf(CommandId::Undo));
        EXPECT_EQ(fresh.count, c.stack.empty() ? 0 : static_cast<int>(c.stack.size()) - 1)
            << commandOf(c.id).name << ": the refusal recorded no change";
    }
}

// The cases of the commands that copy no number: all but Over and Pick.
std::vector<StackCase> movingCases()
{
    std::vector<StackCase> cases;
    for (const StackCase& c : kStackCases)
        if (c.id != CommandId::Over && c.id != CommandId::Pick)
            cases.push_back(c);
    return cases;
}

using StackMoveTest = StackCommandTest;

// Swap, Roll, Negate and Clear move the numbers' digit arrays, and Undo moves them
// back: no digit is copied, whatever the numbers' lengths.
TEST_P(StackMoveTest, IsMadeWithoutACopy)
{
    const StackCase& c = GetParam();
    enterAll(c.before);
    const std::vector<const double*> before = digitArrays();
    std::vector<const double*> expected = before;
    const size_t n = expected.size();
    if (c.id == CommandId::Swap)
        std::swap(expected[n - 2], expected[n - 1]);
    else if (c.id == CommandId::RollDown)
        std::rotate(expected.begin(), expected.end() - 1, expected.end());
    else if (c.id == CommandId::RollUp)
        std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    else if (c.id == CommandId::ClearStack)
        expected.clear();
    const long long held = calculator.heldDigits() + calculator.history.heldDigits();
    calculator.run(commandOf(c.id));
    EXPECT_EQ(digitArrays(), expected);
    EXPECT_EQ(calculator.heldDigits() + calculator.history.heldDigits(), held) << "nothing copied into the history";
    calculator.run(commandOf(CommandId::Undo));
    EXPECT_EQ(digitArrays(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryMove, StackMoveTest, ::testing::ValuesIn(movingCases()));

// Over and Pick copy: beyond the budget they are refused as any push is.
TEST_F(CalculatorTest, CopiesBeyondTheBudgetAreRefused)
{
    int selected = 0;
    calculator.view.selectedStackRow = [&selected] { return selected; };
    enterAll({"123", "45"});
    calculator.maxHeldDigits = calculator.heldDigits() + 2;
    calculator.run(commandOf(CommandId::Pick));  // 3 digits: one too many
    calculator.run(commandOf(CommandId::Over));
    EXPECT_EQ(refusals, (std::vector<std::string>{"Result too large", "Result too large"}));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"123", "45"}));
    selected = 1;
    calculator.run(commandOf(CommandId::Pick));  // 2 digits fit
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"123", "45", "45"}));
}

// A selection outside the stack (a row that has gone) picks nothing.
TEST_F(CalculatorTest, PickOfARowNoLongerThereIsRefused)
{
    calculator.view.selectedStackRow = [] { return 5; };
    enterAll({"1"});
    calculator.run(commandOf(CommandId::Pick));
    EXPECT_EQ(refusals, std::vector<std::string>{"Not enough arguments"});
    EXPECT_EQ(renderedStack(), std::vector<std::string>{"1"});
}

// Without a selection to read (the command line), "N pick" takes N off and copies the
// N-th number from the top in its place: one change.
TEST_F(CalculatorTest, PickReadsItsPlaceOnTheTopWithoutASelection)
{
    const struct {
        std::vector<std::string> stack;
        std::vector<std::string> after;  // empty: refused with `refusal`
        const char* refusal;
    } cases[] = {
        {{"10", "20", "30", "1"}, {"10", "20", "30", "30"}, nullptr},
        {{"10", "20", "30", "3"}, {"10", "20", "30", "10"}, nullptr},
        {{"10", "20", "30", "3.0"}, {"10", "20", "30", "10"}, nullptr},
        {{"10", "20", "30", "4"}, {}, "Not enough arguments"},
        {{"10", "20", "30", "0"}, {}, "Not enough arguments"},
        {{"10", "20", "30", "-1"}, {}, "Not enough arguments"},
        {{"10", "20", "30", "1e12"}, {}, "Not enough arguments"},
        {{"10", "20", "30", "1.5"}, {}, "Not a whole number"},
        {{"1"}, {}, "Not enough arguments"},
    };
    for (const auto& c : cases) {
        Calculator fresh;
        std::vector<std::string> messages;
        fresh.view.refuse = [&messages](const char* message) { messages.emplace_back(message); };
        for (const std::string& text : c.stack)
            ASSERT_TRUE(fresh.pushNumberText(text.c_str()));
        const auto rendered = [&fresh] {
            std::vector<std::string> stack;
            for (int i = 0; i < fresh.count; ++i)
                stack.emplace_back(fresh.arguments[i].toText());
            return stack;
        };
        const std::vector<std::string> before = rendered();
        fresh.run(commandOf(CommandId::Pick));
        if (c.refusal) {
            EXPECT_EQ(messages, std::vector<std::string>{c.refusal}) << c.stack.back();
            EXPECT_EQ(rendered(), before) << c.stack.back();
            continue;
        }
        EXPECT_TRUE(messages.empty()) << c.stack.back();
        EXPECT_EQ(rendered(), c.after);
        fresh.run(commandOf(CommandId::Undo));
        EXPECT_EQ(rendered(), before) << "N is back";
    }
}

// Last Operands pushes copies of what the newest operator still done took, as they
// were; a statistic takes nothing off the stack, and the operands of the operator
// before it stay the last.
TEST_F(CalculatorTest, LastOperandsPushesWhatTheLastOperatorTook)
{
    enterAll({"9", "5", "3"});
    calculator.run(commandOf(CommandId::Minus));
    calculator.run(commandOf(CommandId::LastOperands));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"9", "2", "5", "3"}));
    EXPECT_EQ(stackRows, renderedStack());
    calculator.run(commandOf(CommandId::Undo));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"9", "2"}));
    calculator.run(commandOf(CommandId::Square));
    calculator.run(commandOf(CommandId::LastOperands));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"9", "4", "2"}));
    // Undone, the square is as if it had not run: the subtraction's operands are the last.
    calculator.run(commandOf(CommandId::Undo));
    calculator.run(commandOf(CommandId::Undo));
    calculator.run(commandOf(CommandId::LastOperands));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"9", "2", "5", "3"}));
    // A statistic leaves them.
    calculator.run(commandOf(CommandId::Retrieve));
    calculator.run(commandOf(CommandId::Sum));
    calculator.run(commandOf(CommandId::LastOperands));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"9", "2", "5", "3", "19", "5", "3"}));
    // Undo of the subtraction itself leaves none.
    while (calculator.history.canUndo())
        calculator.run(commandOf(CommandId::Undo));
    calculator.run(commandOf(CommandId::LastOperands));
    EXPECT_EQ(refusals, std::vector<std::string>{"Not enough arguments"});
    EXPECT_TRUE(calculator.count == 0);
}

// A number typed and entered by the operator's key joins the operator's change; it is
// among the operands still. Swap after a typed number, on its key, is one change too.
TEST_F(CalculatorTest, GroupedChangesKeepTheirOperandsAndMoves)
{
    enterAll({"5"});
    calculator.history.beginGroup();
    enterAll({"3"});
    calculator.run(commandOf(CommandId::Plus));
    calculator.history.endGroup();
    calculator.run(commandOf(CommandId::LastOperands));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"8", "5", "3"}));

    calculator.history.beginGroup();
    enterAll({"7"});
    calculator.run(commandOf(CommandId::Swap));
    calculator.run(commandOf(CommandId::Negate));
    calculator.history.endGroup();
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"8", "5", "7", "-3"}));
    calculator.run(commandOf(CommandId::Undo));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"8", "5", "3"}));
    EXPECT_EQ(stackRows, renderedStack());
    calculator.run(commandOf(CommandId::Redo));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"8", "5", "7", "-3"}));
    EXPECT_EQ(stackRows, renderedStack());
}

// Clear Stack keeps the numbers in the undo history, within its budget.
TEST_F(CalculatorTest, ClearStackKeepsTheNumbersForUndo)
{
    enterAll({"123456", "7"});
    calculator.run(commandOf(CommandId::ClearStack));
    EXPECT_EQ(calculator.heldDigits(), 0);
    EXPECT_EQ(calculator.history.heldDigits(), 7);
    calculator.run(commandOf(CommandId::ClearStack));  // empty: no change
    calculator.run(commandOf(CommandId::Undo));
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"123456", "7"}));
}

}  // namespace
