// The Data window's opening and closing, and the program's end with it open: its
// thread, the statistics buttons, and the controller the main thread keeps.
#include "datawindow/data_window_fixture.h"

namespace {

using Rows = std::vector<std::string>;
using Switches = std::vector<std::pair<int, bool>>;

const Switches kEnabled = {{IDC_AVERAGE, true}, {IDC_SUM, true}, {IDC_STANDARD_DEVIATION, true}};
const Switches kDisabled = {{IDC_AVERAGE, false}, {IDC_SUM, false}, {IDC_STANDARD_DEVIATION, false}};

Switches concatenated(Switches first, const Switches& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The buttons go on at the press, before the window exists.
TEST_F(DataWindowTest, DataEnablesTheStatisticsAndOpensAnEmptyList)
{
    list.openDataWindow();
    EXPECT_EQ(window().switches, kEnabled);
    EXPECT_TRUE(list.dataWindowOpening);
    EXPECT_EQ(list.dataDialog, nullptr);

    standin::handleDataRequests(1);
    EXPECT_FALSE(list.dataWindowOpening);
    EXPECT_EQ(list.dataDialog, standInDataHandle());
    ASSERT_NE(list.dataWindow, nullptr);
    EXPECT_EQ(list.dataWindow->dataDialog, standInDataHandle());
    EXPECT_EQ(list.dataWindow->owner, &list);
    EXPECT_EQ(list.calculator.dataCount, 0);
    EXPECT_TRUE(dataRows().empty());
    EXPECT_EQ(standin::dataThreadRecord().threadsStarted, 1);
    EXPECT_EQ(standin::dataThreadRecord().dialogsMade, 1);
}

TEST_F(DataWindowTest, ASecondPressOpensNoSecondWindow)
{
    list.openDataWindow();
    list.openDataWindow();  // before the window has attached: it is on its way
    standin::handleDataRequests(1);
    EXPECT_EQ(data().timesBroughtToFront, 0);
    list.openDataWindow();  // open: brought to the front
    list.openDataWindow();
    EXPECT_EQ(data().timesBroughtToFront, 2);
    EXPECT_EQ(standin::dataThreadRecord().threadsStarted, 1);
    EXPECT_EQ(standin::dataThreadRecord().dialogsMade, 1);
    EXPECT_EQ(window().switches, kEnabled);
}

// The controller goes on the main thread, and a statistics press that follows finds
// none: nothing happens, not even the wait cursor.
TEST_F(DataWindowTest, ClosingDisablesTheStatisticsAndReleasesTheList)
{
    enterAll({"1", "2"});
    open();
    click(IDC_RETRIEVE);
    closeByUser();
    EXPECT_EQ(window().switches, concatenated(kEnabled, kDisabled));
    EXPECT_EQ(list.dataWindow, nullptr);
    EXPECT_EQ(list.dataDialog, nullptr);
    EXPECT_EQ(standin::dataThreadRecord().dialogsDestroyed, 1);
    EXPECT_FALSE(standin::dataThreadRecord().running);

    list.pushSum();
    list.pushAverage();
    list.pushStandardDeviation();
    EXPECT_EQ(rows(), (Rows{"1", "2"}));
    EXPECT_TRUE(window().errors.empty());
    EXPECT_EQ(window().waitCursorsShown, 0);
}

TEST_F(DataWindowTest, ReopeningStartsWithAnEmptyList)
{
    enterAll({"1", "2"});
    open();
    click(IDC_RETRIEVE);
    closeByUser();
    open();
    EXPECT_EQ(list.calculator.dataCount, 0);
    EXPECT_TRUE(dataRows().empty());
    EXPECT_EQ(statisticsEnabled(), (std::vector<bool>{true, true, true}));
    click(IDC_RETRIEVE);
    EXPECT_EQ(dataRows(), (Rows{"1", "2"}));
    EXPECT_EQ(standin::dataThreadRecord().threadsStarted, 2);
}

// A press right after the close, while the old thread still ends, opens a new window.
TEST_F(DataWindowTest, APressWhileTheOldThreadEndsOpensANewWindow)
{
    open();
    standin::closeDataWindow();
    standin::handleDataRequests(1);  // the detach; the thread may not have ended yet
    EXPECT_EQ(list.dataWindow, nullptr);
    list.openDataWindow();
    standin::handleDataRequests(1);
    EXPECT_NE(list.dataWindow, nullptr);
    EXPECT_EQ(standin::dataThreadRecord().threadsStarted, 2);
}

TEST_F(DataWindowTest, AThreadThatCannotStartLeavesTheStatisticsDisabled)
{
    standin::failNextThreadStart();
    list.openDataWindow();
    EXPECT_EQ(window().switches, concatenated(kEnabled, kDisabled));
    EXPECT_FALSE(list.dataWindowOpening);
    list.openDataWindow();  // the next press tries again
    standin::handleDataRequests(1);
    EXPECT_NE(list.dataWindow, nullptr);
}

TEST_F(DataWindowTest, AWindowThatCannotBeMadeLeavesTheStatisticsDisabled)
{
    standin::failNextDataDialog();
    list.openDataWindow();
    standin::handleDataRequestsUntilThreadEnds();
    EXPECT_EQ(window().switches, concatenated(kEnabled, kDisabled));
    EXPECT_FALSE(list.dataWindowOpening);
    EXPECT_EQ(list.dataWindow, nullptr);
    EXPECT_EQ(standin::dataThreadRecord().dialogsMade, 0);
    EXPECT_EQ(standin::dataThreadRecord().dialogsDestroyed, 0);
}

// The program's end: the main window lets go of the list (requests are turned away
// from then on), and endDataWindow returns once the Data thread has ended, whatever
// the thread was doing.
class ProgramEndTest : public DataWindowTest {
protected:
    void endProgram()
    {
        window().controller = nullptr;
        list.endDataWindow();
        EXPECT_FALSE(standin::dataThreadRecord().running) << "the Data thread has ended";
        EXPECT_EQ(list.dataWindow, nullptr) << "its controller is released";
        EXPECT_EQ(list.dataDialog, nullptr);
    }
};

TEST_F(ProgramEndTest, WithTheDataWindowOpen)
{
    enterAll({"1", "2"});
    open();
    click(IDC_RETRIEVE);
    endProgram();
    EXPECT_EQ(standin::dataThreadRecord().dialogsDestroyed, 1);
}

TEST_F(ProgramEndTest, WhileTheDataWindowIsOpening)
{
    list.openDataWindow();
    endProgram();
    EXPECT_EQ(standin::dataThreadRecord().dialogsMade, 1);
    EXPECT_EQ(standin::dataThreadRecord().dialogsDestroyed, 1);
}

// The Data thread waits in a request when the main window closes: the request is
// turned away, so the thread can take the close and end.
TEST_F(ProgramEndTest, WhileTheDataThreadWaitsOnTheMainThread)
{
    enterAll({"1", "2"});
    open();
    standin::clickDataButton(IDC_RETRIEVE);
    standin::clickDataButton(IDC_LOAD);
    endProgram();
    EXPECT_TRUE(dataRows().empty()) << "Retrieve was turned away";
    EXPECT_EQ(rows(), (Rows{"1", "2"})) << "Load was turned away";
}

TEST_F(ProgramEndTest, WithTheDataWindowClosed)
{
    open();
    closeByUser();
    endProgram();
    EXPECT_EQ(standin::dataThreadRecord().threadsStarted, 1);
    EXPECT_EQ(window().switches, concatenated(kEnabled, concatenated(kDisabled, kDisabled)));
}

}  // namespace
