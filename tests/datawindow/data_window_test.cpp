// The Data window's commands, clicked on its stand-in and carried out on the main
// thread: the data list, its rows, and the stack they read and push onto.
#include "app/command_handles.h"
#include "datawindow/data_window_fixture.h"

namespace {

using Rows = std::vector<std::string>;

TEST_F(DataWindowTest, RetrieveAppendsTheWholeStackEachTime)
{
    enterAll({"1", "2", "3"});
    open();
    click(IDC_RETRIEVE);
    EXPECT_EQ(dataRows(), (Rows{"1", "2", "3"}));
    EXPECT_EQ(rows(), (Rows{"1", "2", "3"})) << "the stack stays";
    EXPECT_EQ(renderedStack(), rows());

    click(IDC_RETRIEVE);
    EXPECT_EQ(dataRows(), (Rows{"1", "2", "3", "1", "2", "3"}));
    EXPECT_EQ(renderedValues(), dataRows());
}

// The data list holds copies: what the stack's commands do later leaves it alone.
TEST_F(DataWindowTest, RetrievedValuesAreCopies)
{
    enterAll({"1.5", "2.25"});
    open();
    click(IDC_RETRIEVE);
    list.applyTimes();
    list.applySquare();
    EXPECT_EQ(rows(), Rows{"11.390625"});
    EXPECT_EQ(renderedValues(), (Rows{"1.5", "2.25"}));
}

// "Retrieve" and "Copy" grow the data list's array: the values already in it move into
// the new one in the very digit arrays they had, where a copy would give them new ones.
TEST_F(DataWindowTest, GrowingTheDataListMovesItsValues)
{
    enterAll({"1.5", "-22", "3e40"});
    open();
    const Calculator& calculator = list.calculator;
    auto valueArrays = [&calculator] {
        std::vector<const double*> arrays;
        for (int i = 0; i < calculator.dataCount; ++i)
            arrays.push_back(calculator.dataValues[i].digits);
        return arrays;
    };
    click(IDC_RETRIEVE);
    for (int button : {IDC_RETRIEVE, IDC_DATA_COPY}) {
        const std::vector<const double*> before = valueArrays();
        click(button);
        const std::vector<const double*> after = valueArrays();
        ASSERT_GT(after.size(), before.size()) << "button " << button;
        EXPECT_EQ(std::vector<const double*>(after.begin(), after.begin() + before.size()), before)
            << "button " << button;
    }
    EXPECT_EQ(dataRows(), (Rows{"1.5", "-22", "3e40", "1.5", "-22", "3e40", "3e40"}));
    EXPECT_EQ(renderedValues(), dataRows());
    EXPECT_EQ(rows(), (Rows{"1.5", "-22", "3e40"})) << "the stack stays";
}

TEST_F(DataWindowTest, EmptyListsMakeEveryCommandDoNothing)
{
    open();
    clickAll({IDC_RETRIEVE, IDC_DATA_COPY, IDC_DATA_DELETE, IDC_LOAD});
    EXPECT_TRUE(dataRows().empty());
    EXPECT_EQ(list.calculator.dataCount, 0);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(list.calculator.count, 0);
    EXPECT_TRUE(window().errors.empty());
    EXPECT_TRUE(data().errors.empty());
}

TEST_F(DataWindowTest, CopyDuplicatesTheLastValueWhateverIsSelected)
{
    for (int selected : {-1, 0, 1}) {
        clearStack();
        enterAll({"4", "7"});
        open();
        click(IDC_RETRIEVE);
        if (selected >= 0)
            data().selectedRow[IDC_DATA_LIST] = selected;
        click(IDC_DATA_COPY);
        EXPECT_EQ(dataRows(), (Rows{"4", "7", "7"})) << "row " << selected << " selected";
        EXPECT_EQ(renderedValues(), dataRows());
        closeByUser();
    }
}

// The array is not shrunk: the stale entry behind the count must not come back.
TEST_F(DataWindowTest, DeleteDropsTheLastValueOnly)
{
    enterAll({"1", "2", "3"});
    open();
    click(IDC_RETRIEVE);
    click(IDC_DATA_DELETE);
    EXPECT_EQ(dataRows(), (Rows{"1", "2"}));
    EXPECT_EQ(list.calculator.dataCount, 2);
    click(IDC_DATA_COPY);
    EXPECT_EQ(dataRows(), (Rows{"1", "2", "2"}));
    EXPECT_EQ(renderedValues(), dataRows());
    clickAll({IDC_DATA_DELETE, IDC_DATA_DELETE, IDC_DATA_DELETE, IDC_DATA_DELETE});
    EXPECT_TRUE(dataRows().empty());
    EXPECT_EQ(list.calculator.dataCount, 0);
}

struct LoadCase {
    int selected;  // negative: no row selected
    const char* pushed;
};

TEST_F(DataWindowTest, LoadPushesTheSelectedValueOrElseTheLast)
{
    const LoadCase cases[] = {{-1, "30"}, {0, "10"}, {1, "-2.5"}, {2, "30"}};
    for (const LoadCase& c : cases) {
        clearStack();
        enterAll({"10", "-2.5", "30"});
        open();
        click(IDC_RETRIEVE);
        enterAll({"8", "9"});
        lastArgument() = "before";
        if (c.selected >= 0)
            data().selectedRow[IDC_DATA_LIST] = c.selected;
        click(IDC_LOAD);
        EXPECT_EQ(rows(), (Rows{"10", "-2.5", "30", "8", "9", c.pushed})) << "row " << c.selected;
        EXPECT_EQ(renderedStack(), rows());
        EXPECT_EQ(lastArgument(), "before");
        EXPECT_EQ(dataRows(), (Rows{"10", "-2.5", "30"})) << "the data list stays";
        closeByUser();
    }
}

// A row is rendered once, with the settings of its moment.
TEST_F(DataWindowTest, RowsKeepTheTextTheyWereGiven)
{
    enterAll({"12345", "1", "3"});
    list.applyDivide();
    open();
    click(IDC_RETRIEVE);
    window().fieldText[IDC_DISPLAY] = "3";
    list.readDisplayDigits();
    list.toggleScientific();
    EXPECT_EQ(rows(), (Rows{"1.23e4", "3.33e-1"}));
    EXPECT_EQ(dataRows(), (Rows{"12345", "3.333333333333333333333333e-1"}));
    click(IDC_RETRIEVE);
    EXPECT_EQ(dataRows(), (Rows{"12345", "3.333333333333333333333333e-1", "1.23e4", "3.33e-1"}));
}

// Esc sends IDCANCEL, the list box its notifications: neither has a command.
TEST_F(DataWindowTest, OnlyTheFourButtonsHaveCommands)
{
    constexpr int kEscapeCommand = 2;  // IDCANCEL
    for (int id : {kEscapeCommand, IDC_DATA_LIST, 0, IDC_ARGUMENT_LIST})
        EXPECT_FALSE(runDataDialogCommand(standInHandle(), standInDataHandle(), id)) << id;
    EXPECT_EQ(standin::handleDataRequests(), 0) << "nothing was sent";
}

// A click sent to the Data window while a command of the main thread waits on that
// window (on Windows, a click sent from another program) reaches the main thread
// inside that command. It runs after it: the rows keep the order of the values, and
// "Load" pushes the value that was selected when it was pressed.
TEST_F(DataWindowTest, ACommandArrivingDuringAnotherWaitsItsTurn)
{
    const struct {
        int pressed;
        DataRequest arriving;
        Rows rows;   // of the data list
        Rows stack;  // 8 and 9 were on it
    } cases[] = {
        {IDC_RETRIEVE, DataRequest::Retrieve, {"1", "2", "3", "8", "9", "8", "9"}, {"8", "9"}},
        {IDC_RETRIEVE, DataRequest::CopyLast, {"1", "2", "3", "8", "9", "9"}, {"8", "9"}},
        {IDC_DATA_COPY, DataRequest::DeleteLast, {"1", "2", "3"}, {"8", "9"}},
        {IDC_DATA_DELETE, DataRequest::Retrieve, {"1", "2", "8", "9"}, {"8", "9"}},
        {IDC_LOAD, DataRequest::Retrieve, {"1", "2", "3", "8", "9", "3"}, {"8", "9", "3"}},
        {IDC_LOAD, DataRequest::CopyLast, {"1", "2", "3", "3"}, {"8", "9", "3"}},
    };
    for (const auto& c : cases) {
        clearStack();
        enterAll({"1", "2", "3"});
        open();
        click(IDC_RETRIEVE);
        clearStack();
        enterAll({"8", "9"});
        data().whileNextSendWaits = [&] { runDataRequest(&list, c.arriving, standInDataHandle()); };
        click(c.pressed);
        EXPECT_EQ(dataRows(), c.rows) << "pressed " << c.pressed;
        EXPECT_EQ(renderedValues(), dataRows());
        EXPECT_EQ(rows(), c.stack) << "pressed " << c.pressed;
        closeByUser();
    }
}

}  // namespace
