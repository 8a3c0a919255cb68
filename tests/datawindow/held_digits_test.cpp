// The budget of digits the stack and the data list share, with the Data window open:
// each command that adds digits to either runs when they reach the budget exactly and
// is refused one digit beyond it, with nothing changed. Every refusal, the Data
// window's own commands' too, is owned by the main window.
#include <functional>
#include <ostream>

#include "datawindow/data_window_fixture.h"
#include "number/result_size.h"

namespace {

using Rows = std::vector<std::string>;

struct DataHeldCase {
    const char* name;
    Rows data;   // the data list, first entered first
    Rows stack;  // bottom first
    int dataButton;   // the Data window's button pressed, or 0 ...
    ListCommand command;  // ... the main window's command
    int selectedDataRow;  // negative: none
    // The digits the command adds, from the data list's values: what it appends or
    // pushes, or for a statistic the bound on the largest number its work builds.
    std::function<long long(const BigNumber* values, int count)> added;
};

const DataHeldCase kDataHeldCases[] = {
    // 12, 35 and 7: five digits.
    {"Retrieve", {"4.25", "-1"}, {"12", "-3.5", "7e5"}, IDC_RETRIEVE, nullptr, -1,
     [](const BigNumber*, int) { return 5; }},
    {"Copy", {"1", "-2.125"}, {"12"}, IDC_DATA_COPY, nullptr, -1, [](const BigNumber*, int) { return 4; }},
    {"Load the last", {"123", "45678"}, {"12"}, IDC_LOAD, nullptr, -1, [](const BigNumber*, int) { return 5; }},
    {"Load the selected", {"123", "45678"}, {"12"}, IDC_LOAD, nullptr, 0, [](const BigNumber*, int) { return 3; }},
    {"Sum", {"1.5", "22", "-0.125"}, {"12"}, 0, &ArgumentList::pushSum, -1,
     [](const BigNumber* v, int n) { return sizeOfAverage(v, n).digits; }},
    {"Avg", {"1.5", "22", "-0.125"}, {"12"}, 0, &ArgumentList::pushAverage, -1,
     [](const BigNumber* v, int n) { return sizeOfAverage(v, n).digits; }},
    {"stddev", {"1.5", "22", "-0.125"}, {"12"}, 0, &ArgumentList::pushStandardDeviation, -1,
     [](const BigNumber* v, int n) { return sizeOfStandardDeviation(v, n, effectivePrecision()).digits; }},
    // The main window's commands count the data list's digits too.
    {"Enter", {"123456", "7"}, {"12"}, 0, &ArgumentList::enterArgument, -1, [](const BigNumber*, int) { return 3; }},
    {"Copy of the stack", {"123456", "7"}, {"12"}, 0, &ArgumentList::copyArgument, -1,
     [](const BigNumber*, int) { return 2; }},
};

// gtest names a failing case by this.
void PrintTo(const DataHeldCase& c, std::ostream* out)
{
    *out << c.name;
}

class DataHeldDigitsTest : public DataWindowTest, public ::testing::WithParamInterface<DataHeldCase> {
protected:
    // The data list and the stack of the case, with the budget `beyond` digits short of
    // what the command needs.
    void prepare(const DataHeldCase& c, long long beyond)
    {
        list.calculator.maxHeldDigits = kMaxHeldDigits;
        open();
        fillDataList(c.data);
        enterAll(c.stack);
        if (c.selectedDataRow >= 0)
            data().selectedRow[IDC_DATA_LIST] = c.selectedDataRow;
        window().fieldText[IDC_ARGUMENT] = "-4.56";
        lastArgument() = "before";
        const Calculator& calculator = list.calculator;
        long long held = stackDigits();
        for (int i = 0; i < calculator.dataCount; ++i)
            held += calculator.dataValues[i].length;
        list.calculator.maxHeldDigits = held + c.added(calculator.dataValues, calculator.dataCount) - beyond;
    }

    void press(const DataHeldCase& c)
    {
        if (c.dataButton)
            click(c.dataButton);
        else
            (list.*c.command)();
    }
};

TEST_P(DataHeldDigitsTest, RunsAtTheBudgetAndIsRefusedOneDigitBeyond)
{
    const DataHeldCase& c = GetParam();
    prepare(c, 1);
    const Rows rowsBefore = rows();
    const Rows stackBefore = renderedStack();
    const std::vector<const double*> arraysBefore = digitArrays();
    const Rows dataRowsBefore = dataRows();
    const Rows valuesBefore = renderedValues();
    press(c);
    const Rows refusal{"Result too large"};
    EXPECT_EQ(window().errors, refusal);
    EXPECT_EQ(data().errors, Rows{});
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(renderedStack(), stackBefore);
    EXPECT_EQ(digitArrays(), arraysBefore);
    EXPECT_EQ(dataRows(), dataRowsBefore);
    EXPECT_EQ(renderedValues(), valuesBefore);
    EXPECT_EQ(lastArgument(), "before");
    EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow);
    closeByUser();

    prepare(c, 0);
    const Rows rowsAtBudget = rows();
    const Rows dataRowsAtBudget = dataRows();
    press(c);
    EXPECT_TRUE(window().errors.empty());
    EXPECT_TRUE(data().errors.empty());
    EXPECT_TRUE(rows() != rowsAtBudget || dataRows() != dataRowsAtBudget) << "the command ran";
    EXPECT_EQ(renderedStack(), rows());
    EXPECT_EQ(renderedValues(), dataRows());
    EXPECT_LE(list.calculator.heldDigits(), list.calculator.maxHeldDigits);
}

INSTANTIATE_TEST_SUITE_P(Commands, DataHeldDigitsTest, ::testing::ValuesIn(kDataHeldCases),
                         [](const ::testing::TestParamInfo<DataHeldCase>& testInfo) {
                             return "case" + std::to_string(testInfo.index);
                         });

// The data list counts while the Data window is open; closed, its digits are gone.
TEST_F(DataWindowTest, TheDataListTakesFromTheBudgetWhileItIsOpen)
{
    enterAll({"12", "-3.5"});
    open();
    click(IDC_RETRIEVE);
    click(IDC_DATA_COPY);
    EXPECT_EQ(list.calculator.heldDigits(), 4 + 4 + 2) << "the stack, the retrieved copy of it and a copy of -3.5";
    closeByUser();
    EXPECT_EQ(list.calculator.heldDigits(), 4);
}

}  // namespace
