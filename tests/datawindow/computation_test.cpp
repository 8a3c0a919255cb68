// Commands that compute off the main thread: cancelled at any point, or out of memory at
// any allocation, they leave the stack, its rows, "Last Argument" and the data list as
// they were, digit for digit; and what the user presses meanwhile is turned away. Runs
// under ThreadSanitizer too (tools/tsan.sh): the computation is on a real second thread.
#include <chrono>
#include <random>
#include <thread>

#include "datawindow/data_window_fixture.h"
#include "fft/cancellation.h"
#include "number/settings.h"
#include "precision/allocation_probe.h"
#include "stack/computation.h"
#include "support/random_source.h"

namespace {

using Rows = std::vector<std::string>;

// One long command: its operands, the data list it reads, the precision it works at.
struct LongCommand {
    const char* name;
    ListCommand command;
    Rows typed;      // bottom first
    Rows dataList;   // the Data window's values, for the statistics
    int precision;   // digits
};

// A number of `digits` digits, each from a fixed sequence, never all zero.
std::string digitsText(int digits, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string text = "7";
    while (static_cast<int>(text.size()) < digits)
        text += static_cast<char>('0' + generator() % 10);
    return text;
}

// Values of `digits` digits, each starting `shift` places further behind the point, so
// that their sum grows wide.
Rows manyValues(int count, int digits, int shift)
{
    Rows values;
    for (int i = 0; i < count; ++i)
        values.push_back("." + std::string(static_cast<std::size_t>(i * shift), '0') +
                         digitsText(digits, 100u + static_cast<unsigned>(i)));
    return values;
}

// Each is long enough to be stopped at many points, short enough to be run many times.
const LongCommand kLongCommands[] = {
    {"1/n", &ArgumentList::applyReciprocal, {digitsText(2000, 1)}, {}, 8000},
    {"/", &ArgumentList::applyDivide, {digitsText(12000, 2), digitsText(4000, 3)}, {}, 8000},
    {"x^(1/2)", &ArgumentList::applySquareRoot, {digitsText(2000, 4)}, {}, 8000},
    {"x^(1/y)", &ArgumentList::applyRoot, {"2", "-7"}, {}, 4000},
    {"x^y", &ArgumentList::applyPower, {"1.0000000000000007", "-4321"}, {}, 8000},
    {"x^y", &ArgumentList::applyPower, {"3", "60000"}, {}, 1024},
    {"x", &ArgumentList::applyTimes, {digitsText(30000, 5), digitsText(25000, 6)}, {}, 1024},
    {"x^2", &ArgumentList::applySquare, {digitsText(40000, 7)}, {}, 1024},
    {"n!", &ArgumentList::applyFactorial, {"15000"}, {}, 1024},
    {"pi", &ArgumentList::pushPi, {}, {}, 15000},
    {"e", &ArgumentList::pushE, {}, {}, 15000},
    {"Sum", &ArgumentList::pushSum, {"5"}, manyValues(60, 6000, 100), 1024},
    {"Avg", &ArgumentList::pushAverage, {}, manyValues(60, 6000, 100), 1024},
    {"stddev", &ArgumentList::pushStandardDeviation, {"5"}, manyValues(30, 2000, 50), 2000},
};

// Everything a command may change, exactly: each argument's sign, exponent and every
// digit, the rows, "Last Argument", the data list and the messages shown.
struct Everything {
    std::vector<std::vector<double>> digits;
    std::vector<int> exponents;
    std::vector<int> signs;
    Rows rows;
    std::string lastArgument;
    Rows dataValues;
    Rows dataRows;
    Rows errors;

    bool operator==(const Everything& other) const
    {
        return digits == other.digits && exponents == other.exponents && signs == other.signs &&
               rows == other.rows && lastArgument == other.lastArgument && dataValues == other.dataValues &&
               dataRows == other.dataRows && errors == other.errors;
    }
};

class ComputationTest : public DataWindowTest {
protected:
    ~ComputationTest() override { g_precision = 1024; }

    // The stack and the data list as the command finds them.
    void setUp(const LongCommand& c)
    {
        g_precision = c.precision;
        if (!c.dataList.empty() && !list.dataWindow)
            open();
        if (list.dataWindow) {
            while (list.calculator.dataCount > 0)
                click(IDC_DATA_DELETE);
        }
        if (!c.dataList.empty())
            fillDataList(c.dataList);
        clearStack();
        enterAll(c.typed);
        lastArgument() = "before";
    }

    Everything everything()
    {
        Everything now;
        for (int i = 0; i < list.calculator.count; ++i) {
            const BigNumber& a = list.calculator.arguments[i];
            now.digits.emplace_back(a.digits, a.digits + a.length);
            now.exponents.push_back(a.exponent);
            now.signs.push_back(a.negative);
        }
        now.rows = rows();
        now.lastArgument = lastArgument();
        if (list.dataWindow) {
            now.dataValues = renderedValues();
            now.dataRows = dataRows();
        }
        now.errors = window().errors;
        return now;
    }

    // What the command leaves when nothing stops it.
    Everything finished(const LongCommand& c)
    {
        setUp(c);
        (list.*c.command)();
        return everything();
    }
};

// Stopped at random moments of its work, from the very start on, a command either
// finishes with the very result it gives unstopped, or leaves everything as it was.
// Stopped at once, it must stop: every long operation looks for a cancel. The moments
// are drawn over the time the unstopped command took; no time is checked.
TEST_F(ComputationTest, ACancelAtAnyPointLeavesEverythingAsItWas)
{
    using Clock = std::chrono::steady_clock;
    for (const LongCommand& c : kLongCommands) {
        SCOPED_TRACE(c.name);
        const Clock::time_point start = Clock::now();
        const Everything result = finished(c);
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        ASSERT_EQ(result.errors, Rows{}) << "the command computed something";
        int cancelled = 0;
        for (int trial = 0; trial < 6; ++trial) {
            setUp(c);
            const Everything before = everything();
            if (trial == 0) {
                window().beforeComputing = cancelComputation;  // before the work thread starts
            } else {
                const auto delay = std::chrono::microseconds(randomInt(0, static_cast<int>(took)));
                window().whileComputing = [delay] {
                    std::this_thread::sleep_for(delay);
                    cancelComputation();
                };
            }
            (list.*c.command)();
            window().beforeComputing = nullptr;
            window().whileComputing = nullptr;
            const Everything after = everything();
            EXPECT_TRUE(after == before || after == result) << "trial " << trial;
            if (trial == 0) {
                EXPECT_TRUE(after == before) << "a cancel at the start stops the command";
            }
            cancelled += after == before ? 1 : 0;
        }
        EXPECT_GT(cancelled, 0);
    }
}

// A cancel asked for before the command is over wins, even when its work has just
// ended: the user pressed it while the progress window showed. The cancel comes after
// twice the time the unstopped command took, by when the work has most likely ended;
// ended or not, nothing may change.
TEST_F(ComputationTest, ACancelAsTheWorkEndsLeavesEverythingAsItWas)
{
    using Clock = std::chrono::steady_clock;
    for (const LongCommand& c : kLongCommands) {
        SCOPED_TRACE(c.name);
        const Clock::time_point start = Clock::now();
        finished(c);
        const auto took = Clock::now() - start;
        setUp(c);
        const Everything before = everything();
        window().whileComputing = [took] {
            std::this_thread::sleep_for(2 * took);
            cancelComputation();
        };
        (list.*c.command)();
        window().whileComputing = nullptr;
        EXPECT_TRUE(everything() == before);
    }
}

// An allocation that fails anywhere in a command, in its computation or as its result is
// put in place, shows "Not enough memory" and changes nothing; the next command works.
TEST_F(ComputationTest, RunningOutOfMemoryAtAnyPointLeavesEverythingAsItWas)
{
    for (const LongCommand& c : kLongCommands) {
        SCOPED_TRACE(c.name);
        setUp(c);
        resetLargestArray();
        (list.*c.command)();
        const Everything result = everything();
        const std::size_t largest = largestArrayBytes();
        for (int trial = 0; trial < 6; ++trial) {
            setUp(c);
            Everything expected = everything();
            expected.errors.push_back("Not enough memory");
            // from 1 KiB up to the largest array the command makes
            const std::size_t failing = trial == 0 ? largest : std::uniform_int_distribution<std::size_t>(1024, largest)(testRandom());
            failNextArrayAllocationOf(failing);
            (list.*c.command)();
            EXPECT_FALSE(disarmArrayAllocationFailure()) << "an array of " << failing << " bytes or more was made";
            EXPECT_TRUE(everything() == expected) << "trial " << trial << ": failing from " << failing << " bytes";
        }
        setUp(c);
        (list.*c.command)();
        EXPECT_TRUE(everything() == result) << "the command works again";
    }
}

// While a command computes, the Data window's commands are turned away, not kept for
// later, and the main window knows to turn its own away.
TEST_F(ComputationTest, PressesWhileACommandComputesChangeNothing)
{
    const LongCommand& division = kLongCommands[1];
    const Everything result = finished(division);
    setUp(division);
    open();
    fillDataList({"4", "7"});
    enterAll(division.typed);
    const Rows dataBefore = dataRows();
    bool running = false;
    window().whileComputing = [&] {
        running = computationRunning();
        for (int id : {IDC_RETRIEVE, IDC_DATA_COPY, IDC_DATA_DELETE, IDC_LOAD})
            click(id);
    };
    list.applyDivide();
    window().whileComputing = nullptr;
    EXPECT_TRUE(running);
    EXPECT_FALSE(computationRunning());
    EXPECT_EQ(dataRows(), dataBefore);
    EXPECT_EQ(rows(), result.rows);
    EXPECT_EQ(renderedStack(), rows());
    EXPECT_EQ(standin::handleDataRequests(), 0) << "nothing is left waiting";
    EXPECT_EQ(dataRows(), dataBefore);
}

// The Data window closed while a statistic reads its values: the values stay until the
// statistic has ended, which then gives its result; the window is gone after it.
TEST_F(ComputationTest, TheDataWindowClosedDuringAStatisticLetsItFinish)
{
    const LongCommand& sum = kLongCommands[11];
    const Everything result = finished(sum);
    setUp(sum);
    window().whileComputing = [&] { closeByUser(); };
    list.pushSum();
    window().whileComputing = nullptr;
    EXPECT_EQ(list.dataWindow, nullptr);
    EXPECT_EQ(list.dataDialog, nullptr);
    EXPECT_EQ(rows(), result.rows);
    EXPECT_EQ(lastArgument(), result.lastArgument);
    EXPECT_EQ(statisticsEnabled(), (std::vector<bool>{false, false, false}));
}

}  // namespace
