// The undo history on the stand-in window: how deep it goes, that it moves numbers
// rather than copying them, and how it gives way to the budget of digits.
#include "number/result_size.h"
#include "stack/stack_test_fixture.h"

namespace {

// An integer of `digits` nines.
std::string nines(int digits)
{
    return std::string(static_cast<size_t>(digits), '9');
}

// The digits of each argument, bottom first.
std::vector<int> lengthsOf(const ArgumentList& list)
{
    std::vector<int> lengths;
    for (int i = 0; i < list.calculator.count; ++i)
        lengths.push_back(list.calculator.arguments[i].length);
    return lengths;
}

TEST_F(StackTest, UndoGoesBackAsFarAsTheHistoryKeepsAndRedoComesAllTheWay)
{
    constexpr int kPushes = static_cast<int>(UndoHistory::kMostChanges) + 30;
    for (int i = 0; i < kPushes; ++i)
        enter(std::to_string(i));
    for (int i = 0; i < kPushes; ++i)
        list.undo();
    EXPECT_EQ(list.calculator.count, kPushes - static_cast<int>(UndoHistory::kMostChanges)) << "the oldest changes are forgotten";
    EXPECT_GE(UndoHistory::kMostChanges, 20u);
    EXPECT_EQ(rows().back(), std::to_string(kPushes - static_cast<int>(UndoHistory::kMostChanges) - 1));
    for (int i = 0; i < kPushes; ++i)
        list.redo();
    ASSERT_EQ(list.calculator.count, kPushes);
    EXPECT_EQ(rows().back(), std::to_string(kPushes - 1));
    EXPECT_EQ(renderedStack(), rows());
}

// The operands' and the result's digit arrays travel between the stack and the history;
// none is copied.
TEST_F(StackTest, UndoAndRedoMoveTheDigitArrays)
{
    enterAll({"123456789", "987654321", "5"});
    list.applyTimes();
    const std::vector<const double*> afterTimes = digitArrays();
    list.undo();
    const std::vector<const double*> operands = digitArrays();
    list.applySquare();
    list.undo();
    EXPECT_EQ(digitArrays(), operands) << "the square's operand came back as it was";
    list.undo();
    list.deleteArgument();
    list.undo();
    EXPECT_EQ(digitArrays(), std::vector<const double*>({operands[0], operands[1]}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"123456789", "987654321"}));
    list.redo();
    list.redo();
    EXPECT_EQ(rows(), (std::vector<std::string>{"123456789"}));
    enter("5");
    list.applyTimes();
    EXPECT_EQ(rows(), (std::vector<std::string>{"617283945"}));
    EXPECT_NE(digitArrays(), afterTimes) << "a new product";
}

// The history's digits count against the budget: a command that fits only without
// them forgets the oldest changes, as many as it needs, and runs.
TEST_F(StackTest, TheHistoryGivesWayToCommandsOldestFirst)
{
    enterAll({nines(400), nines(300), nines(200)});
    list.deleteArgument();  // 200 digits in the history
    list.deleteArgument();  // 300
    list.deleteArgument();  // 400
    EXPECT_EQ(list.calculator.heldDigits(), 0);
    list.calculator.maxHeldDigits = 1000;
    EXPECT_EQ(list.calculator.roomForDigits(), 100) << "the history holds 900 digits";

    enter(nines(250));  // fits once the 200-digit change, the oldest holding digits, is forgotten
    EXPECT_TRUE(window().errors.empty());
    EXPECT_EQ(lengthsOf(list), std::vector<int>{250});
    list.undo();
    list.undo();
    list.undo();
    EXPECT_EQ(lengthsOf(list), (std::vector<int>{400, 300})) << "the newer changes are kept";
    list.undo();
    EXPECT_EQ(lengthsOf(list), (std::vector<int>{400, 300})) << "the oldest is gone";
    EXPECT_GE(list.calculator.roomForDigits(), 0);
}

// A command refused whatever the history holds forgets none of it.
TEST_F(StackTest, ARefusedCommandKeepsTheHistory)
{
    enterAll({nines(100), nines(100)});
    list.deleteArgument();
    list.calculator.maxHeldDigits = 250;
    enter(nines(200));
    EXPECT_EQ(window().errors, std::vector<std::string>{"Result too large"});
    list.undo();
    EXPECT_EQ(lengthsOf(list), (std::vector<int>{100, 100}));
}

// An operator's operands stay in the history beside its result, within the budget.
TEST_F(StackTest, TheStackAndTheHistoryStayWithinTheBudget)
{
    list.calculator.maxHeldDigits = 2000;
    for (int i = 0; i < 40; ++i) {
        enter(nines(30 + i));
        if (list.calculator.count >= 2)
            list.applyTimes();
        EXPECT_GE(list.calculator.roomForDigits(), 0) << "after step " << i;
    }
    EXPECT_TRUE(window().errors.empty() || window().errors.back() == "Result too large");
}

// Undo and redo of an operator show in "Last Argument" what it showed before, and the
// result again.
TEST_F(StackTest, LastArgumentGoesBackAndForthWithTheOperator)
{
    enterAll({"2", "3"});
    lastArgument() = "before";
    list.applyPower();
    EXPECT_EQ(lastArgument(), "8");
    list.undo();
    EXPECT_EQ(lastArgument(), "before");
    list.redo();
    EXPECT_EQ(lastArgument(), "8");
    list.deleteArgument();
    list.undo();
    EXPECT_EQ(lastArgument(), "8") << "Delete never showed anything";
}

// A group of pushes, as a file of numbers makes, goes back in one step.
TEST_F(StackTest, AGroupOfChangesGoesBackAtOnce)
{
    enter("1");
    list.calculator.history.beginGroup();
    enterAll({"2", "3", "4"});
    list.applyPlus();
    list.deleteArgument();
    list.calculator.history.endGroup();
    EXPECT_EQ(rows(), (std::vector<std::string>{"1", "2"}));
    list.undo();
    EXPECT_EQ(rows(), std::vector<std::string>{"1"});
    list.redo();
    EXPECT_EQ(rows(), (std::vector<std::string>{"1", "2"}));
    list.undo();
    list.undo();
    EXPECT_TRUE(rows().empty());
}

// A group whose later commands reach beneath what it pushed takes those arguments back too.
TEST_F(StackTest, AGroupReachingBeneathItsPushesRestoresThem)
{
    enterAll({"10", "20"});
    list.calculator.history.beginGroup();
    enter("5");
    list.applyPlus();  // 20 + 5
    list.applyTimes(); // 10 x 25
    list.calculator.history.endGroup();
    EXPECT_EQ(rows(), std::vector<std::string>{"250"});
    list.undo();
    EXPECT_EQ(rows(), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(renderedStack(), rows());
}

}  // namespace
