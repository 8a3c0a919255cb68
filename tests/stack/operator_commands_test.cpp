// The ten operators on the stand-in window: the result row, "Last Argument", the
// stack's count and the cursor. Expected values are known mathematical results.
#include <gmp.h>

#include "stack/stack_test_fixture.h"
#include "support/gmp_values.h"

namespace {

struct OperatorCase {
    const char* name;
    ListCommand command;
    std::vector<std::string> typed;  // bottom first
    std::vector<std::string> rows;   // after the command
};

const OperatorCase kOperatorCases[] = {
    {"+", &ArgumentList::applyPlus, {"5", "3"}, {"8"}},
    {"+", &ArgumentList::applyPlus, {"1", "2", "3"}, {"1", "5"}},
    {"+", &ArgumentList::applyPlus, {"-2.5", ".25"}, {"-2.25"}},
    {"-", &ArgumentList::applyMinus, {"5", "3"}, {"2"}},
    {"-", &ArgumentList::applyMinus, {"3", "5"}, {"-2"}},
    {"x", &ArgumentList::applyTimes, {"12.5", "-4"}, {"-50"}},
    {"x", &ArgumentList::applyTimes, {"123456789", "987654321"}, {"121932631112635269"}},
    {"/", &ArgumentList::applyDivide, {"5", "3"}, {"1.666666666666666666666666e0"}},
    {"/", &ArgumentList::applyDivide, {"1", "4"}, {".25"}},
    {"/", &ArgumentList::applyDivide, {"-10", "4"}, {"-2.5"}},
    {"x^y", &ArgumentList::applyPower, {"2", "10"}, {"1024"}},
    {"x^y", &ArgumentList::applyPower, {"-2", "3"}, {"-8"}},
    {"x^y", &ArgumentList::applyPower, {"1.1", "3"}, {"1.331"}},
    {"x^y", &ArgumentList::applyPower, {"2", "-1"}, {".5"}},
    {"x^y", &ArgumentList::applyPower, {"4", "-2"}, {".0625"}},
    {"x^y", &ArgumentList::applyPower, {"0", "0"}, {"1"}},
    {"x^y", &ArgumentList::applyPower, {"7", "2.0"}, {"49"}},
    {"x^y", &ArgumentList::applyPower, {"3", "2e1"}, {"3486784401"}},
    {"x^(1/y)", &ArgumentList::applyRoot, {"8", "3"}, {"2"}},
    {"x^(1/y)", &ArgumentList::applyRoot, {"-8", "3"}, {"-2"}},
    {"x^(1/y)", &ArgumentList::applyRoot, {"1000", "3"}, {"10"}},
    {"x^(1/y)", &ArgumentList::applyRoot, {"8", "-3"}, {".5"}},
    {"x^(1/y)", &ArgumentList::applyRoot, {"81", "4"}, {"3"}},
    {"x^(1/y)", &ArgumentList::applyRoot, {"12.5", "1"}, {"12.5"}},
    {"x^(1/y)", &ArgumentList::applyRoot, {"2", "3"}, {"1.259921049894873164767210e0"}},
    {"x^2", &ArgumentList::applySquare, {"-12.5"}, {"156.25"}},
    {"x^2", &ArgumentList::applySquare, {"3", "4"}, {"3", "16"}},
    {"x^(1/2)", &ArgumentList::applySquareRoot, {"2"}, {"1.414213562373095048801688e0"}},
    {"x^(1/2)", &ArgumentList::applySquareRoot, {"9"}, {"3"}},
    {"x^(1/2)", &ArgumentList::applySquareRoot, {".01"}, {".1"}},
    {"x^(1/2)", &ArgumentList::applySquareRoot, {"0"}, {"0"}},
    {"n!", &ArgumentList::applyFactorial, {"5"}, {"120"}},
    {"n!", &ArgumentList::applyFactorial, {"0"}, {"1"}},
    {"n!", &ArgumentList::applyFactorial, {"20"}, {"2432902008176640000"}},
    {"n!", &ArgumentList::applyFactorial, {"1e1"}, {"3628800"}},
    {"1/n", &ArgumentList::applyReciprocal, {"4"}, {".25"}},
    {"1/n", &ArgumentList::applyReciprocal, {"-8"}, {"-.125"}},
    {"1/n", &ArgumentList::applyReciprocal, {"3"}, {"3.333333333333333333333333e-1"}},
    {"1/n", &ArgumentList::applyReciprocal, {"7", ".001"}, {"7", "1000"}},
};

class OperatorTest : public StackTest, public ::testing::WithParamInterface<OperatorCase> {};

TEST_P(OperatorTest, ReplacesItsOperandsByTheResult)
{
    const OperatorCase& c = GetParam();
    enterAll(c.typed);

    (list.*c.command)();

    EXPECT_TRUE(window().errors.empty());
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(renderedStack(), c.rows);
    EXPECT_EQ(lastArgument(), c.rows.back());
    EXPECT_EQ(window().waitCursorsShown, 1);
    EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow);
}

INSTANTIATE_TEST_SUITE_P(Results, OperatorTest, ::testing::ValuesIn(kOperatorCases));

// A sum may keep zero digits at its ends; as an exponent, order or n it still counts
// by its value.
TEST_F(StackTest, SumsServeAsIntegerOperandsByValue)
{
    const struct {
        ListCommand command;
        const char* base;
        const char* result;
    } cases[] = {
        {&ArgumentList::applyPower, "3", "9"},
        {&ArgumentList::applyRoot, "49", "7"},
    };
    for (const auto& c : cases) {
        clearStack();
        enterAll({c.base, "1.5", ".5"});
        list.applyPlus();
        (list.*c.command)();
        EXPECT_TRUE(window().errors.empty());
        EXPECT_EQ(rows(), std::vector<std::string>{c.result});
    }
    clearStack();
    enterAll({"2.75", ".25"});
    list.applyPlus();
    list.applyFactorial();
    EXPECT_EQ(rows(), std::vector<std::string>{"6"});
}

// The digits of a large exact result against GMP, shown in full.
TEST_F(StackTest, HundredFactorialMatchesGmp)
{
    g_displayDigits = 0;
    enter("100");
    list.applyFactorial();
    Integer reference;
    mpz_fac_ui(reference.value, 100);
    const std::string digits = integerText(reference.value);
    EXPECT_EQ(rows(), std::vector<std::string>{digits});
    EXPECT_EQ(lastArgument(), digits);
}

// Runs of more than 100 nines or zeros in an inexact result are cleaned up, on the
// seven operators that may give one.
TEST_F(StackTest, InexactResultsLoseTheirLongRuns)
{
    const struct {
        ListCommand command;
        std::vector<std::string> typed;
        const char* expected;
    } cases[] = {
        {&ArgumentList::applyDivide, {"9", "3"}, "3"},  {&ArgumentList::applyReciprocal, {"5"}, ".2"},
        {&ArgumentList::applySquareRoot, {"9"}, "3"},   {&ArgumentList::applyRoot, {"27", "3"}, "3"},
        {&ArgumentList::applyPower, {"5", "-2"}, ".04"},
    };
    g_displayDigits = 0;  // every digit shown
    for (const auto& c : cases) {
        clearStack();
        enterAll(c.typed);
        (list.*c.command)();
        EXPECT_EQ(rows(), std::vector<std::string>{c.expected}) << c.typed.front();
    }
}

}  // namespace
