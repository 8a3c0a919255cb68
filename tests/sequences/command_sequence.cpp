#include "sequences/command_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <optional>

#include "datawindow/data_thread_stand_in.h"
#include "datawindow/data_window.h"
#include "fuzz/text_reference.h"
#include "generators/generators.h"
#include "number/result_size.h"
#include "number/settings.h"
#include "resources/resource_ids.h"
#include "sequences/sequence_actions.h"
#include "sequences/sequence_model.h"
#include "calculator/operand_checks.h"
#include "functions/function_limits.h"
#include "stack/window_services_stand_in.h"

namespace {

// Accepted work stays within these, so that every step takes a few milliseconds: the
// longest digit array a command may build, and the largest result exponent that may
// still render in plain form (longer renderings cost a step their length). Work
// beyond either is left out; refused work always runs, since the refusal is cheap.
constexpr long long kWorkDigits = 30000;     // digits
constexpr long long kPlainExponent = 100000;  // powers of ten

// At these sizes the sequence deletes instead of growing the stack or the data list:
// every step checks both lists.
constexpr size_t kStackArguments = 12;  // arguments
constexpr size_t kDataValues = 32;      // values

// The budget of digits the stack and the data list share, lowered so that a few long
// numbers reach it: the commands that would pass it are refused.
constexpr long long kHeldDigits = 40000;  // digits

constexpr size_t kRecalledSteps = 12;  // steps a failure message lists

// Chances, in percent, that a Data window action waits while a main window action
// runs, and that "Data" meets a thread or a window that cannot be made.
constexpr int kAlongsidePercent = 50;
constexpr int kFailedOpeningPercent = 5;

const char kInvalidNumber[] = "Invalid Number";
const char kNotEnoughArguments[] = "Not enough arguments";
const char kNotEnoughData[] = "Not enough data";
const char kDivisionByZero[] = "Division by zero";
const char kRootOfNegative[] = "Root of a negative number";
const char kTooLarge[] = "Result too large";

bool isZeroValue(const BigNumber& x)
{
    for (int i = 0; i < x.length; ++i)
        if (x.digits[i] != 0.0)
            return false;
    return true;
}

// What a command's own checks say before it starts: its refusal, or the size of the
// work it will do.
struct Checked {
    const char* refusal;
    ResultSize size;
};

template <typename Size>
Checked checkedBy(const char* refusal, Size size)
{
    return refusal ? Checked{refusal, {}} : Checked{nullptr, size()};
}

bool isBeyondBudget(const ResultSize& size)
{
    return size.digits > kWorkDigits || (size.exponent > kPlainExponent && size.exponent <= kMaxDigits);
}

// The main window as a step found it.
struct Snapshot {
    std::vector<std::string> rows;
    std::string lastArgument;
    size_t errors;
};

class CommandSequence {
public:
    CommandSequence(ArgumentList& stack, unsigned sequenceSeed) : list(stack), seed(sequenceSeed), random(sequenceSeed)
    {
        list.calculator.maxHeldDigits = kHeldDigits;
        // Rand seeds the standard generator on its first use in a run; seeded again
        // here, its digits follow the sequence's seed.
        randomNumber(effectivePrecision());
        std::srand(seed);
    }

    void run(int steps)
    {
        while (tally.steps < steps && !failed)
            act(anyAction(random));
        if (!failed && model.dataWindow == DataWindowState::Open && chance(random, 50))
            act(Action::CloseData);  // else the window is open when the program ends
    }

    SequenceTally tally;

private:
    ArgumentList& list;
    const unsigned seed;
    SequenceRandom random;
    SequenceModel model;
    std::deque<std::string> recent;
    bool failed = false;

    // Failure reports.

    void note(const std::string& what)
    {
        recent.push_back("step " + std::to_string(tally.steps) + ": " + what);
        if (recent.size() > kRecalledSteps)
            recent.pop_front();
    }

    void fail(const std::string& why)
    {
        if (failed)
            return;
        failed = true;
        std::string steps;
        for (const std::string& step : recent)
            steps += "\n  " + step;
        ADD_FAILURE() << "seed " << seed << ", step " << tally.steps << ": " << why << "\nthe last steps:" << steps;
    }

    void expect(bool holds, const std::string& why)
    {
        if (!holds)
            fail(why);
    }

    void endStep()
    {
        ++tally.steps;
        const std::string broken = brokenInvariant(list, model);
        if (!broken.empty())
            fail(broken);
    }

    // What a step compares with.

    StandInWindow& window() { return standInWindow(); }
    std::string& lastArgument() { return window().fieldText[IDC_LAST_ARGUMENT]; }
    const BigNumber& top() const { return list.calculator.arguments[list.calculator.count - 1]; }
    const BigNumber& second() const { return list.calculator.arguments[list.calculator.count - 2]; }

    Snapshot snapshot()
    {
        return Snapshot{window().rows[IDC_ARGUMENT_LIST], lastArgument(), window().errors.size()};
    }

    // The message the step showed, or nullptr.
    const std::string* shownError(const Snapshot& before)
    {
        const size_t shown = window().errors.size() - before.errors;
        expect(shown <= 1, "a step showed " + std::to_string(shown) + " messages");
        return shown == 0 ? nullptr : &window().errors.back();
    }

    void expectNoError(const Snapshot& before)
    {
        if (const std::string* error = shownError(before))
            fail("unexpected message \"" + *error + "\"");
    }

    // A refused command shows why and changes nothing: the stack (the model has not
    // moved, so the invariants see to it), its rows, "Last Argument".
    void expectRefusal(const Snapshot& before, const std::string& message)
    {
        const std::string* error = shownError(before);
        expect(error && *error == message, "expected the message \"" + message + "\", got " +
                                               (error ? "\"" + *error + "\"" : std::string("none")));
        expectUnchanged(before);
        ++tally.refused;
    }

    // Whether `added` digits more would take the stack and the data list, as the
    // sequence expects them, beyond their budget. Such a refusal is counted apart too.
    bool beyondHeldDigits(long long added)
    {
        const bool beyond = heldDigits(model) + added > kHeldDigits;
        tally.beyondHeld += beyond ? 1 : 0;
        return beyond;
    }

    void expectUnchanged(const Snapshot& before)
    {
        expect(window().rows[IDC_ARGUMENT_LIST] == before.rows, "the main list's rows changed");
        expect(lastArgument() == before.lastArgument, "\"Last Argument\" changed");
    }

    // The result on top is within the size its command checked, shows in "Last
    // Argument" if `shown`, and joins the expected stack.
    void acceptResult(const Checked& checks, bool shown, bool mayBeUntrimmed, const Snapshot& before)
    {
        const BigNumber& result = top();
        expect(result.length <= checks.size.digits, "the result has " + std::to_string(result.length) +
                                                        " digits, beyond the checked " +
                                                        std::to_string(checks.size.digits));
        expect(std::llabs(result.exponent) <= checks.size.exponent,
               "the result's exponent " + std::to_string(result.exponent) + " is beyond the checked " +
                   std::to_string(checks.size.exponent));
        if (shown)
            expect(lastArgument() == list.calculator.arguments[list.calculator.count - 1].toText(),
                   "\"Last Argument\" does not show the result");
        else
            expect(lastArgument() == before.lastArgument, "\"Last Argument\" changed");
        model.stack.push_back(ExpectedNumber{result, mayBeUntrimmed, false});
    }

    // Dispatch.

    // At their sizes, the lists shrink instead of growing.
    Action withinSizes(Action action) const
    {
        if (traitsOf(action).growsStack && model.stack.size() >= kStackArguments)
            return Action::Delete;
        if ((action == Action::Retrieve && model.data.size() + model.stack.size() > kDataValues) ||
            (action == Action::DataCopy && model.data.size() >= kDataValues))
            return Action::DataDelete;
        return action;
    }

    void act(Action drawn)
    {
        if (isDataWindowAction(drawn) && model.dataWindow != DataWindowState::Open)
            return;  // the Data window is not there to be clicked
        const Action action = withinSizes(drawn);
        if (isDataWindowAction(action))
            actOnDataWindow(action);
        else
            actOnMainWindow(action);
    }

    void actOnMainWindow(Action action)
    {
        if (action == Action::DeleteAll) {
            while (!model.stack.empty() && !failed)
                actOnMainWindow(Action::Delete);
            return;
        }
        switch (action) {
        case Action::Enter: enter(); break;
        case Action::Delete: deleteTop(); break;
        case Action::Copy: copyTop(); break;
        case Action::SelectRow: selectRow(); break;
        case Action::Data: pressData(); break;
        case Action::Precision: setPrecision(); break;
        case Action::Display: setDisplay(); break;
        case Action::Scientific: toggleScientific(); break;
        case Action::Sum:
        case Action::Average:
        case Action::StandardDeviation: pushStatistic(action); break;
        default: compute(action); break;
        }
        endStep();
    }

    // The stack's own commands.

    void enter()
    {
        const std::string text = argumentText(random);
        note("Enter " + quoted(text));
        BigNumber typed;
        const bool accepted = readTypedNumber(text, typed);
        const Snapshot before = snapshot();
        window().fieldText[IDC_ARGUMENT] = text;
        window().allTextSelected[IDC_ARGUMENT] = false;
        list.enterArgument();
        expect(window().allTextSelected[IDC_ARGUMENT], "the field's text is not selected after Enter");
        if (!accepted || beyondHeldDigits(typed.length)) {
            expectRefusal(before, accepted ? kTooLarge : kInvalidNumber);
            return;
        }
        expectNoError(before);
        expect(lastArgument() == before.lastArgument, "\"Last Argument\" changed");
        model.stack.push_back(ExpectedNumber{typed, false, true});
    }

    void deleteTop()
    {
        note("Delete");
        const Snapshot before = snapshot();
        list.deleteArgument();
        expectNoError(before);
        expect(lastArgument() == before.lastArgument, "\"Last Argument\" changed");
        if (!model.stack.empty())
            model.stack.pop_back();
    }

    void copyTop()
    {
        note("Copy");
        const Snapshot before = snapshot();
        list.copyArgument();
        if (!model.stack.empty() && beyondHeldDigits(model.stack.back().value.length)) {
            expectRefusal(before, kTooLarge);
            return;
        }
        expectNoError(before);
        expect(lastArgument() == before.lastArgument, "\"Last Argument\" changed");
        if (!model.stack.empty())
            model.stack.push_back(model.stack.back());
    }

    // A valid row, no row, or the selection as it stands after the commands since.
    void selectRow()
    {
        std::map<int, int>& selection = window().selectedRow;
        const int kind = below(random, 3);
        if (kind == 0 && list.calculator.count > 0)
            selection[IDC_ARGUMENT_LIST] = below(random, list.calculator.count);
        else if (kind == 1)
            selection.erase(IDC_ARGUMENT_LIST);
        const auto selected = selection.find(IDC_ARGUMENT_LIST);
        const int row = selected == selection.end() ? -1 : selected->second;
        note("select row " + std::to_string(row));
        const Snapshot before = snapshot();
        list.showSelectedArgument();
        expectNoError(before);
        if (row < 0)
            expect(lastArgument() == before.lastArgument, "\"Last Argument\" changed without a selection");
        else
            expect(lastArgument() == list.calculator.arguments[row].toText(), "\"Last Argument\" does not show the selected row");
    }

    // Operators and generators.

    std::optional<Checked> checksOf(Action action)
    {
        const int operands = traitsOf(action).operands;
        if (list.calculator.count < operands)
            return std::nullopt;
        const int precision = effectivePrecision();  // as the command reads it
        switch (action) {
        case Action::Plus:
        case Action::Minus:
            return checkedBy(refuseSum(second(), top()), [&] { return sizeOfSum(second(), top()); });
        case Action::Times:
            return checkedBy(refuseProduct(second(), top()), [&] { return sizeOfProduct(second(), top()); });
        case Action::Divide:
            return checkedBy(refuseQuotient(second(), top(), precision),
                             [&] { return sizeOfQuotient(second(), top(), precision); });
        case Action::Power:
            return checkedBy(refusePower(second(), top(), precision), [&] {
                return isWholeExponent(top()) ? sizeOfPower(second(), wholeValue(top()), precision)
                                              : sizeOfRealPower(second(), top(), precision);
            });
        case Action::Root:
            return checkedBy(refuseRoot(second(), top(), precision),
                             [&] { return sizeOfRoot(second(), wholeValue(top()), precision); });
        case Action::Square:
            return checkedBy(refuseSquare(top()), [&] { return sizeOfSquare(top()); });
        case Action::SquareRoot:
            return checkedBy(refuseSquareRoot(top(), precision), [&] { return sizeOfRoot(top(), 2, precision); });
        case Action::Factorial:
            return checkedBy(refuseFactorial(top()), [&] { return sizeOfFactorial(wholeValue(top())); });
        case Action::Reciprocal:
            return checkedBy(refuseReciprocal(top(), precision), [&] { return sizeOfReciprocal(top(), precision); });
        default:
            return checkedBy(refuseGenerated(precision), [&] { return sizeOfGenerated(precision); });
        }
    }

    // Refusals the tests can tell from the operands alone.
    const char* evidentRefusal(Action action)
    {
        if (list.calculator.count < traitsOf(action).operands)
            return kNotEnoughArguments;
        if ((action == Action::Divide || action == Action::Reciprocal) && isZeroValue(top()))
            return kDivisionByZero;
        if (action == Action::SquareRoot && top().negative && !isZeroValue(top()))
            return kRootOfNegative;
        return nullptr;
    }

    // "x^y" and "x^(1/y)" with y = 1 pass their operand on as it is (y = 1.5 does not).
    bool passesOperandOn(Action action)
    {
        return (action == Action::Power || action == Action::Root) && isWholeExponent(top()) &&
               wholeValue(top()) == 1;
    }

    void compute(Action action)
    {
        const std::optional<Checked> checks = checksOf(action);
        if (checks && !checks->refusal && isBeyondBudget(checks->size)) {
            note(std::string(traitsOf(action).name) + " left out: work beyond the step's budget");
            ++tally.heldBack;
            return;
        }
        note(traitsOf(action).name);
        const int operands = traitsOf(action).operands;
        const char* evident = evidentRefusal(action);
        const bool untrimmed = action == Action::Plus || action == Action::Minus ||
                               (checks && !checks->refusal && passesOperandOn(action) &&
                                model.stack[model.stack.size() - 2].mayBeUntrimmed);
        const Snapshot before = snapshot();
        (list.*traitsOf(action).command)();
        if (evident || checks->refusal) {
            expectRefusal(before, evident ? evident : checks->refusal);
            return;
        }
        if (beyondHeldDigits(checks->size.digits)) {
            expectRefusal(before, kTooLarge);
            return;
        }
        expectNoError(before);
        ++tally.computed;
        model.stack.resize(model.stack.size() - static_cast<size_t>(operands));
        acceptResult(*checks, operands > 0, untrimmed, before);
    }

    // Statistics. Without a Data window they do nothing, as a press still on its way
    // when the window closed does.
    void pushStatistic(Action action)
    {
        note(traitsOf(action).name);
        const Snapshot before = snapshot();
        if (!model.dataWindowAttached()) {
            (list.*traitsOf(action).command)();
            expectNoError(before);
            expectUnchanged(before);
            return;
        }
        const BigNumber* values = list.calculator.dataValues;
        const int count = list.calculator.dataCount;
        Checked checks{kNotEnoughData, {}};
        if (count >= 2 && action == Action::StandardDeviation)
            checks = checkedBy(refuseStandardDeviation(values, count, effectivePrecision()),
                               [&] { return sizeOfStandardDeviation(values, count, effectivePrecision()); });
        else if (count >= 2)
            checks = checkedBy(refuseAverage(values, count), [&] { return sizeOfAverage(values, count); });
        if (!checks.refusal && isBeyondBudget(checks.size)) {
            note("  left out: work beyond the step's budget");
            ++tally.heldBack;
            return;
        }
        (list.*traitsOf(action).command)();
        if (checks.refusal || beyondHeldDigits(checks.size.digits)) {
            expectRefusal(before, checks.refusal ? checks.refusal : kTooLarge);
            return;
        }
        expectNoError(before);
        ++tally.statistics;
        acceptResult(checks, true, action == Action::Sum, before);
    }

    // Settings.

    void setPrecision()
    {
        const std::string text = precisionText(random);
        note("Precision " + quoted(text));
        const Snapshot before = snapshot();
        window().fieldText[IDC_PRECISION] = text;
        list.readPrecision();
        const long long expected = std::clamp<long long>(settingValue(text), 0, kMaxPrecision);
        expect(g_precision == expected, "precision " + std::to_string(g_precision) + ", expected " +
                                            std::to_string(expected));
        expectNoError(before);
        expectUnchanged(before);
    }

    void setDisplay()
    {
        const std::string text = displayText(random);
        note("Display " + quoted(text));
        const Snapshot before = snapshot();
        window().fieldText[IDC_DISPLAY] = text;
        list.readDisplayDigits();
        const long long expected = std::min<long long>(std::clamp<long long>(settingValue(text), INT_MIN, INT_MAX),
                                                       kMaxDigits);
        expect(g_displayDigits == expected, "display " + std::to_string(g_displayDigits) + ", expected " +
                                                std::to_string(expected));
        expectNoError(before);
        expect(lastArgument() == before.lastArgument, "\"Last Argument\" changed");
    }

    void toggleScientific()
    {
        note("Scientific");
        const int was = g_scientific;
        const Snapshot before = snapshot();
        list.toggleScientific();
        expect((g_scientific != 0) != (was != 0), "\"Scientific\" did not toggle");
        expectNoError(before);
        expect(lastArgument() == before.lastArgument, "\"Last Argument\" changed");
    }

    // The Data window.

    // "Data" changes nothing on the main window but the statistics buttons.
    void pressData()
    {
        if (model.dataWindow == DataWindowState::Closed) {
            openDataWindow();
            return;
        }
        const Snapshot before = snapshot();
        if (model.dataWindow == DataWindowState::Opening) {
            // The new thread is making the window: the test leaves it alone meanwhile.
            note("Data, while the window is on its way");
            list.openDataWindow();
        } else {
            note("Data, while the window is open");
            const int timesBefore = standInDataWindow().timesBroughtToFront;
            list.openDataWindow();
            expect(standInDataWindow().timesBroughtToFront == timesBefore + 1,
                   "the Data window did not come to the front");
        }
        expectNoError(before);
        expectUnchanged(before);
    }

    // Now and then the thread or the window cannot be made; the window then never opens.
    void openDataWindow()
    {
        const int failure = chance(random, kFailedOpeningPercent) ? 1 + below(random, 2) : 0;
        note(failure == 0 ? "Data" : failure == 1 ? "Data, no thread starts" : "Data, no window can be made");
        if (failure == 1)
            standin::failNextThreadStart();
        if (failure == 2)
            standin::failNextDataDialog();
        const Snapshot before = snapshot();
        list.openDataWindow();
        expectNoError(before);
        expectUnchanged(before);
        if (failure == 1)
            return;
        model.dataWindow = DataWindowState::Opening;
        alongsideDataThread();
        if (failure == 2) {
            standin::handleDataRequestsUntilThreadEnds();
            model.dataWindow = DataWindowState::Closed;
            return;
        }
        standin::handleDataRequests(1);
        model.dataWindow = DataWindowState::Open;
        model.data.clear();
        model.dataRows.clear();
    }

    // While an action of the Data window's is on its way to the main thread, the main
    // window may take an action of its own first.
    void alongsideDataThread()
    {
        if (!chance(random, kAlongsidePercent))
            return;
        ++tally.alongside;
        note("meanwhile, on the main window:");
        actOnMainWindow(withinSizes(anyMainWindowAction(random)));
    }

    void actOnDataWindow(Action action)
    {
        ++tally.dataWindow;
        if (action == Action::SelectDataRow) {
            selectDataRow();
        } else if (action == Action::CloseData) {
            note("close the Data window");
            standin::closeDataWindow();
            model.dataWindow = DataWindowState::Closing;
            alongsideDataThread();
            standin::handleDataRequestsUntilThreadEnds();
            model.dataWindow = DataWindowState::Closed;
            model.data.clear();
            model.dataRows.clear();
        } else {
            note(traitsOf(action).name);
            standin::clickDataButton(traitsOf(action).dataControl);
            alongsideDataThread();
            carryOutDataCommand(action);
        }
        endStep();
    }

    // The user's selection in the data list, which "Load" reads; no command runs.
    void selectDataRow()
    {
        std::map<int, int>& selection = standInDataWindow().selectedRow;
        if (!model.data.empty() && chance(random, 70))
            selection[IDC_DATA_LIST] = below(random, static_cast<int>(model.data.size()));
        else
            selection.erase(IDC_DATA_LIST);
        note("select data row " + std::to_string(selection.count(IDC_DATA_LIST) ? selection[IDC_DATA_LIST] : -1));
    }

    // The data list's rows keep the text they were given: a value's rendering at the
    // time it was added.
    void appendData(const ExpectedNumber& value)
    {
        model.data.push_back(value);
        BigNumber rendered(value.value);
        model.dataRows.push_back(rendered.toText());
    }

    // The digits a command of the Data window adds: the whole stack, the last value, or
    // the value "Load" pushes; none for "Delete" or on an empty data list.
    long long addedByDataCommand(Action action, int row) const
    {
        const std::vector<ExpectedNumber>& data = model.data;
        long long digits = 0;
        if (action == Action::Retrieve) {
            for (const ExpectedNumber& argument : model.stack)
                digits += argument.value.length;
        } else if (action == Action::DataCopy && !data.empty()) {
            digits = data.back().value.length;
        } else if (action == Action::Load && !data.empty()) {
            digits = data[row >= 0 ? static_cast<size_t>(row) : data.size() - 1].value.length;
        }
        return digits;
    }

    // A command refused for the budget shows why, over the main window like every
    // refusal, and changes nothing.
    void carryOutDataCommand(Action action)
    {
        const std::map<int, int>& selection = standInDataWindow().selectedRow;
        const auto selected = selection.find(IDC_DATA_LIST);
        const int row = selected == selection.end() ? -1 : selected->second;
        const Snapshot before = snapshot();
        const size_t dataErrorsBefore = standInDataWindow().errors.size();
        const long long added = addedByDataCommand(action, row);
        const bool refused = added > 0 && beyondHeldDigits(added);
        note("  carried out");
        standin::handleDataRequests(1);
        expect(standInDataWindow().errors.size() == dataErrorsBefore, "the Data window showed a message");
        if (refused) {
            expectRefusal(before, kTooLarge);
            return;
        }
        expectNoError(before);
        expect(lastArgument() == before.lastArgument, "\"Last Argument\" changed");
        std::vector<ExpectedNumber>& data = model.data;
        if (action == Action::Retrieve) {
            for (const ExpectedNumber& argument : model.stack)
                appendData(argument);
        } else if (action == Action::DataCopy && !data.empty()) {
            appendData(ExpectedNumber(data.back()));  // a copy: the list may move as it grows
        } else if (action == Action::DataDelete && !data.empty()) {
            data.pop_back();
            model.dataRows.pop_back();
        } else if (action == Action::Load && !data.empty()) {
            model.stack.push_back(data[row >= 0 ? static_cast<size_t>(row) : data.size() - 1]);
        }
        if (action != Action::Load)
            expectUnchanged(before);
    }
};

}  // namespace

SequenceTally runCommandSequence(ArgumentList& list, unsigned seed, int steps)
{
    CommandSequence sequence(list, seed);
    sequence.run(steps);
    return sequence.tally;
}
