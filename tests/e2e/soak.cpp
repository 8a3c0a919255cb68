/*
 * A seeded soak test: SoakRun draws weighted random presses, performs each on the window, and
 * keeps a model of the stack's values, the rows shown, Last Argument, the settings and the Data
 * window's values. Forecasts from the model decide beforehand whether a command must succeed, must
 * be refused or may do either; a press whose result would be too slow to render is skipped and not
 * counted. After each press checkPress compares counts and Last Argument, and every
 * kPressesBetweenFullChecks presses checkEverything compares every row and setting. The first
 * failed check marks the run diverged, prints the recent presses and stops it; soak then exits the
 * program only when no divergence occurred.
 */
#include "soak.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>

#include "data_window_view.h"
#include "number/result_size.h"
#include "resources/resource_ids.h"
#include "soak_model.h"
#include "soak_numbers.h"
#include "soak_texts.h"

namespace {

// The stack and the data list stay this short, so that "Retrieve" and a full check of
// the rows stay quick.
constexpr size_t kMostArguments = 30;
// Retrieve appends the whole stack, so this bounds values plus arguments.
constexpr size_t kMostValues = 90;
// Texts this short are sometimes typed key by key instead of set at once.
constexpr size_t kLongestTypedText = 40;  // characters
// Full checks read every row, so they run only every 100 presses.
constexpr int kPressesBetweenFullChecks = 100;
// Descriptions of the last 12 presses, kept in a bounded queue.
constexpr size_t kRecentPresses = 12;  // shown when a check fails

// The decimals of pi and e, cut: the generators' digits at precisions up to 50.
const char kPiDecimals[] = "14159265358979323846264338327950288419716939937510";
const char kEDecimals[] = "71828182845904523536028747135266249775724709369995";

// The messages an operator may show when its forecast leaves either outcome open.
const char* const kOperatorRefusals[] = {
    "Division by zero", "Root of a negative number", "Not a whole number", "Factorial of a negative number",
    "Result too large", "Fractional power of a negative number",
};

// Ties the model's operator to its button, its label and how many arguments it takes from the top
// of the stack.
struct OperatorButton {
    Operator op;
    int id;
    const char* name;
    size_t operands;
};

const OperatorButton kOperators[] = {
    {Operator::Plus, IDC_PLUS, "+", 2},
    {Operator::Minus, IDC_MINUS, "-", 2},
    {Operator::Times, IDC_TIMES, "x", 2},
    {Operator::Divide, IDC_DIVIDE, "/", 2},
    {Operator::Power, IDC_POWER, "x^y", 2},
    {Operator::Root, IDC_ROOT, "x^(1/y)", 2},
    {Operator::Square, IDC_SQUARE, "x^2", 1},
    {Operator::SquareRoot, IDC_SQUARE_ROOT, "x^(1/2)", 1},
    {Operator::Factorial, IDC_FACTORIAL, "n!", 1},
    {Operator::Reciprocal, IDC_RECIPROCAL, "1/n", 1},
};

// Rand has no decimals to foretell.
struct GeneratorButton {
    // integerPart and decimals are null for Rand, which pushGenerated uses to tell it from the
    // constants.
    int id;
    const char* name;
    const char* integerPart;
    const char* decimals;
};

const GeneratorButton kGenerators[] = {
    {IDC_PI, "pi", "3.", kPiDecimals},
    {IDC_E, "e", "2.", kEDecimals},
    {IDC_RANDOM, "Rand", nullptr, nullptr},
};

struct StatisticButton {
    Statistic statistic;
    int id;
    const char* name;
};

const StatisticButton kStatistics[] = {
    {Statistic::Sum, IDC_SUM, "Sum"},
    {Statistic::Average, IDC_AVERAGE, "Avg"},
    {Statistic::StandardDeviation, IDC_STANDARD_DEVIATION, "stddev"},
};

// Settings texts: small precisions keep every press quick; "Display" texts below 1
// show every digit.
const std::vector<std::string> kPrecisionTexts = {"0", "1", "5", "10", "20", "30", "abc", "-5", "", " 7", "12xyz"};
// Includes invalid texts: settingValue reads "6abc" as 6 and "abc" or "" as 0, which shows every
// digit.
const std::vector<std::string> kDisplayTexts = {"1", "2", "3", "5", "10", "25", "40", " 8", "6abc", "", "0", "-3", "abc"};

// A value in the Data window's list, with its row and the settings it was rendered with.
struct DataEntry {
    // The model's value, the row the list showed for it, and the Display settings that row was
    // rendered under.
    Value value;
    std::string row;
    DisplaySettings renderedWith;
};

// The settings fields' integer value: leading white space, a sign, then digits.
long long settingValue(const std::string& text)
{
    // strtoll reads " 7" as 7, "12xyz" as 12, "-5" as -5 and "abc" or "" as 0.
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::string shortened(const std::string& text)
{
    // Texts up to 40 characters stay whole; longer ones keep 30 characters and their length,
    // "...(1000000 characters)".
    if (text.size() <= 40)
        return text;
    return text.substr(0, 30) + "...(" + std::to_string(text.size()) + " characters)";
}

bool isOperatorRefusal(const std::string& message)
{
    return std::find(std::begin(kOperatorRefusals), std::end(kOperatorRefusals), message) != std::end(kOperatorRefusals);
}

class SoakRun {
public:
    // The row count the list shows unscrolled: 200 pixels of client area at 16 pixels a row gives
    // 12; an item height of 0 or less gives 1.
    SoakRun(SorvexWindow& program, Checks& checks, unsigned seed) : sorvex(program), check(checks), random(seed)
    {
        list = sorvex.control(IDC_ARGUMENT_LIST);
        RECT area;
        GetClientRect(list, &area);
        int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        visibleRows = height > 0 ? static_cast<size_t>((area.bottom - area.top) / height) : 1;
    }

    // Presses until the count is reached or a check fails; returns the presses made.
    int run(int presses)
    {
        // Precision 10 replaces the members' initial 1024 in both the field and the model, so
        // early presses stay quick.
        setPrecision("10");
        int made = 0;
        try {
            while (made < presses && !diverged) {
                const auto start = std::chrono::steady_clock::now();
                // A skipped press counts for nothing and draws again.
                if (!pressOnce())
                    continue;
                ++made;
                checkPress();
                // Time is added to the kind begin() recorded for this press, measured from before
                // the press through its check.
                secondsByKind[currentKind] +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (made % kPressesBetweenFullChecks == 0)
                    checkEverything();
            }
            // A closing full check, unless a failure already stopped the run.
            if (!diverged)
                checkEverything();
        } catch (const std::exception& error) {
            // An exception from a helper counts as a failed check, so it marks divergence and
            // prints the recent presses.
            expect(false, error.what());
        }
        return made;
    }

    bool hasDiverged() const { return diverged; }

    void printFigures() const
    {
        std::printf("presses by kind (count, ms each):");
        for (const auto& kind : pressesByKind)
            std::printf(" %s %d %.0f,", kind.first.c_str(), kind.second, 1000 * secondsByKind.at(kind.first) / kind.second);
        std::printf("\nrefusals seen:");
        for (const auto& refusal : refusalsSeen)
            std::printf(" \"%s\" %d,", refusal.first.c_str(), refusal.second);
        std::printf("\nresults checked against the driver's own sums and products: %d", workedOut);
        std::printf("\nat the end: %zu arguments, %zu data values, Precision \"%s\", Display \"%s\", Scientific %s\n",
                    stack.size(), values.size(), precisionText.c_str(), displayText.c_str(),
                    settings.scientific ? "on" : "off");
    }

private:
    using Action = bool (SoakRun::*)();

    // An action's relative chance of being drawn.
    struct WeightedAction {
        double weight;
        Action action;
    };

    // One press of a kind drawn by weight; false when that kind cannot be pressed now
    // (a full stack, a Data window not open, a command too large for the budgets).
    bool pressOnce()
    {
        // Delete's weight grows past 15 arguments: at 20 it is 8 + 5 = 13, which keeps the stack
        // short.
        const WeightedAction actions[] = {
            {26, &SoakRun::enterText},
            {28, &SoakRun::applyOperator},
            {5, &SoakRun::pushGenerated},
            {8.0 + (stack.size() > 15 ? static_cast<double>(stack.size() - 15) : 0.0), &SoakRun::deleteTop},
            {4, &SoakRun::copyTop},
            {4, &SoakRun::selectRow},
            {2, &SoakRun::changePrecision},
            {3, &SoakRun::changeDisplay},
            {2, &SoakRun::toggleScientific},
            {2, &SoakRun::pressData},
            {1, &SoakRun::closeData},
            {3, &SoakRun::retrieve},
            {2, &SoakRun::copyLastValue},
            {2, &SoakRun::deleteLastValue},
            {3, &SoakRun::load},
            {4, &SoakRun::pushStatistic},
        };
        std::vector<double> weights;
        for (const WeightedAction& action : actions)
            weights.push_back(action.weight);
        // Index i is drawn with probability weights[i] over the sum of all weights.
        std::discrete_distribution<size_t> choice(weights.begin(), weights.end());
        // Calls the drawn member function on this run.
        return (this->*actions[choice(random)].action)();
    }

    // --- The presses -----------------------------------------------------------------

    bool enterText()
    {
        if (stack.size() >= kMostArguments)
            return false;
        const std::string text = randomArgumentText(random);
        // No value means the program must reject the text.
        const std::optional<ExactValue> value = parseArgumentText(text);
        // A valid number whose row would exceed the render budget is skipped before anything is
        // pressed.
        if (value && renderedDigits(*value, settings) > kRenderBudget)
            return false;
        // One in three of the short, non-empty texts is typed key by key rather than set at once.
        const bool keyByKey = !text.empty() && text.size() <= kLongestTypedText && below(3) == 0;
        begin("Enter", "Enter \"" + shortened(text) + (keyByKey ? "\" typed" : "\""));
        if (keyByKey) {
            // Selecting all first makes the typed text replace the field's content.
            SendMessageW(sorvex.control(IDC_ARGUMENT), EM_SETSEL, 0, -1);
            sorvex.type(IDC_ARGUMENT, text);
            expect(sorvex.text(IDC_ARGUMENT) == text, "the typed text arrived: \"" + sorvex.text(IDC_ARGUMENT) + "\"");
        } else {
            sorvex.setText(IDC_ARGUMENT, text);
        }
        const ErrorBox box = sorvex.click(IDC_ENTER);
        // Invalid text brings up "Invalid Number" and adds no row.
        if (!value) {
            expectBox(box, "Invalid Number");
            return true;
        }
        expectBox(box, "");
        takeNewTop(Value::typed(*value));
        return true;
    }

    bool applyOperator()
    {
        // Drawn uniformly among the ten operators.
        const OperatorButton& button = kOperators[below(static_cast<int>(std::size(kOperators)))];
        // Too few arguments is still pressed, and counted, to check the refusal.
        if (stack.size() < button.operands) {
            begin(button.name, std::string(button.name) + " on " + std::to_string(stack.size()) + " arguments");
            expectBox(sorvex.click(button.id), "Not enough arguments");
            return true;
        }
        // The operands in stack order: with [a, b, c] and a binary operator, [b, c].
        const std::vector<Value> operands(stack.end() - static_cast<std::ptrdiff_t>(button.operands), stack.end());
        const Forecast forecast = forecastOperator(button.op, operands, precision);
        // Forecasts too slow to compute or render are skipped before the click.
        if (!forecast.quick(settings))
            return false;
        std::string description = button.name;
        // Rows holds one entry per argument, so the last operands' rows describe the press.
        for (size_t i = rows.size() - button.operands; i < rows.size(); ++i)
            description += " \"" + shortened(rows[i]) + "\"";
        begin(button.name, description);
        const ErrorBox box = sorvex.click(button.id);
        // A refusal, or a divergence, leaves the model unchanged.
        if (!expectForecast(forecast, box, isOperatorRefusal))
            return true;
        stack.resize(stack.size() - button.operands);
        rows.resize(rows.size() - button.operands);
        takeNewTop(forecast.result);
        // When the driver can compute the result exactly, the new row is checked against it as
        // well.
        if (const std::optional<ExactValue> exact = exactResult(button.op, operands))
            checkWorkedOutTop(*exact);
        // After an operator, Last Argument shows the result's row.
        lastArgument = rows.back();
        return true;
    }

    // pi and e are their true decimals, cut: the value "Enter" makes of that text.
    bool pushGenerated()
    {
        const GeneratorButton& button = kGenerators[below(static_cast<int>(std::size(kGenerators)))];
        const bool constant = button.decimals != nullptr;
        // Skipped once the precision asks for more decimals than the tables hold, 50.
        if (stack.size() >= kMostArguments || (constant && precision > static_cast<int>(std::strlen(button.decimals))))
            return false;
        begin(button.name, std::string(button.name) + " at precision " + std::to_string(precision));
        expectBox(sorvex.click(button.id), "");
        if (constant) {
            // The first precision decimals after the integer part: precision 5 gives "3.14159".
            const std::string text = button.integerPart + std::string(button.decimals, precision);
            takeNewTop(Value::typed(*parseArgumentText(text)));
            return true;
        }
        // Rand's value is known only by bounds, checked against its row below.
        takeNewTop(randomNumberBounds(precision));
        const Value& drawn = stack.back();
        expect(!drawn.negative && drawn.isWhole() && (!drawn.nonzero || drawn.lead < std::max(precision, 1)),
               "Rand gives a whole number of at most " + std::to_string(precision) + " digits: " + rows.back());
        return true;
    }

    bool deleteTop()
    {
        // Delete on an empty stack shows no box and changes nothing.
        begin("Delete", "Delete");
        expectBox(sorvex.click(IDC_DELETE), "");
        if (!stack.empty()) {
            stack.pop_back();
            rows.pop_back();
        }
        return true;
    }

    bool copyTop()
    {
        if (stack.size() >= kMostArguments)
            return false;
        begin("Copy", "Copy");
        expectBox(sorvex.click(IDC_COPY), "");
        if (stack.empty())
            return true;
        // The appended row's index equals the row count before the copy.
        const std::string row = rowAt(rows.size());
        expect(row == rows.back(), "the copy's row \"" + shortened(row) + "\" repeats the top's");
        stack.push_back(stack.back());
        rows.push_back(row);
        return true;
    }

    // Only rows the list shows without scrolling can be clicked.
    bool selectRow()
    {
        if (stack.empty())
            return false;
        // A row index in [0, min(stack size, visibleRows)).
        const size_t row = static_cast<size_t>(below(static_cast<int>(std::min(stack.size(), visibleRows))));
        begin("row", "click on row " + std::to_string(row));
        sorvex.clickRow(static_cast<int>(row));
        // A click on a row puts that row into Last Argument, which checkPress then expects.
        lastArgument = rows[row];
        return true;
    }

    bool changePrecision()
    {
        const std::string text = oneOf(kPrecisionTexts);
        begin("Precision", "Precision \"" + text + "\"");
        setPrecision(text);
        return true;
    }

    bool changeDisplay()
    {
        const std::string text = oneOf(kDisplayTexts);
        const long long value = settingValue(text);
        // Display 1 or more, capped at kMaxDigits; anything below 1 shows every digit: "6abc"
        // gives 6, "-3" every digit.
        const DisplaySettings wanted{value >= 1 ? std::min(value, kMaxDigits) : kFullDisplay, settings.scientific};
        // Skipped when any existing row would grow beyond the render budget under the new
        // settings.
        if (!rendersWithinBudget(wanted))
            return false;
        begin("Display", "Display \"" + text + "\"");
        sorvex.setText(IDC_DISPLAY, text);
        displayText = text;
        rerender(wanted);
        return true;
    }

    bool toggleScientific()
    {
        const DisplaySettings wanted{settings.digits, !settings.scientific};
        if (!rendersWithinBudget(wanted))
            return false;
        begin("Scientific", wanted.scientific ? "Scientific on" : "Scientific off");
        expectBox(sorvex.click(IDC_SCIENTIFIC), "");
        // Reads the check box's state after the click.
        const bool checked = SendMessageW(sorvex.control(IDC_SCIENTIFIC), BM_GETCHECK, 0, 0) == BST_CHECKED;
        expect(checked == wanted.scientific, "the check box follows the clicks");
        rerender(wanted);
        return true;
    }

    // Opens the Data window, or brings the open one to the front.
    bool pressData()
    {
        // A second press must bring the open window forward, not open another.
        if (dataOpen) {
            begin("Data", "Data with the Data window open");
            expectBox(sorvex.click(IDC_DATA), "");
            expect(sorvex.windowCount("Data") == 1, "one Data window");
            return true;
        }
        begin("Data", "Data");
        // A new Data window starts with an empty list, so the model's values are cleared.
        data = openDataWindow(sorvex, check);
        data.flush();  // its loop runs: the window has attached
        dataOpen = true;
        values.clear();
        expect(statisticsEnabled(sorvex), "Sum, Avg and stddev are enabled");
        expect(data.rows().empty(), "the data list starts empty");
        return true;
    }

    bool closeData()
    {
        if (!dataOpen)
            return false;
        begin("close Data", "close the Data window");
        closeDataWindow(sorvex, check, data);
        dataOpen = false;
        // Closing the window discards its values in the model too.
        values.clear();
        return true;
    }

    bool retrieve()
    {
        // Skipped when appending the whole stack would take the data list over kMostValues.
        if (!dataOpen || values.size() + stack.size() > kMostValues)
            return false;
        begin("Retrieve", "Retrieve");
        expectBox(sorvex.click(data.control(IDC_RETRIEVE)), "");
        const HWND dataList = data.control(IDC_DATA_LIST);
        const size_t count = static_cast<size_t>(SendMessageW(dataList, LB_GETCOUNT, 0, 0));
        // On a count mismatch the run has diverged and the rows are not read.
        if (!expect(count == values.size() + stack.size(),
                    "data rows " + std::to_string(count) + ", expected " + std::to_string(values.size() + stack.size())))
            return true;
        for (size_t i = 0; i < stack.size(); ++i) {
            // values.size() grows by one each turn, so this reads the appended rows one after
            // another.
            const std::string row = SorvexWindow::rowOf(dataList, static_cast<int>(values.size()));
            expect(row == rows[i], "retrieved row " + std::to_string(i) + " \"" + shortened(row) +
                                       "\" is the argument's \"" + shortened(rows[i]) + "\"");
            values.push_back(DataEntry{stack[i], row, settings});
        }
        return true;
    }

    // The copy's row is rendered with the settings of now.
    bool copyLastValue()
    {
        // Skipped when the last value's row would exceed the render budget under the current
        // settings.
        if (!dataOpen || values.size() >= kMostValues ||
            (!values.empty() && values.back().value.renderedDigits(settings) > kRenderBudget))
            return false;
        begin("data Copy", "Copy in the Data window");
        expectBox(sorvex.click(data.control(IDC_DATA_COPY)), "");
        if (values.empty())
            return true;
        const DataEntry copied = values.back();
        // The copy is appended, so its row sits at the index of the old count.
        const std::string row = SorvexWindow::rowOf(data.control(IDC_DATA_LIST), static_cast<int>(values.size()));
        checkRowOfEntry(row, copied, "the copied value's row");
        values.push_back(DataEntry{copied.value, row, settings});
        return true;
    }

    bool deleteLastValue()
    {
        if (!dataOpen)
            return false;
        begin("data Delete", "Delete in the Data window");
        expectBox(sorvex.click(data.control(IDC_DATA_DELETE)), "");
        if (!values.empty())
            values.pop_back();
        return true;
    }

    // Selects a row (or none) first, as a user would, and sees what the program will
    // read; with none, the last value goes.
    bool load()
    {
        if (!dataOpen || stack.size() >= kMostArguments)
            return false;
        // below(n + 1) - 1 lies in -1..n-1; -1 clears the selection, so Load takes the last value.
        data.select(below(static_cast<int>(values.size()) + 1) - 1);
        // Read back, so the model follows the selection the program actually holds.
        const int selected = data.selectedRow();
        if (values.empty()) {
            begin("Load", "Load from an empty data list");
            expectBox(sorvex.click(data.control(IDC_LOAD)), "");
            return true;
        }
        // With no selection Load takes the last value.
        const DataEntry& chosen = selected >= 0 ? values[selected] : values.back();
        if (chosen.value.renderedDigits(settings) > kRenderBudget)
            return false;
        begin("Load", "Load of value " + std::to_string(selected >= 0 ? selected : static_cast<int>(values.size()) - 1));
        expectBox(sorvex.click(data.control(IDC_LOAD)), "");
        const DataEntry loaded = chosen;
        takeNewTop(loaded.value);
        checkRowOfEntry(rows.back(), loaded, "the loaded row");
        return true;
    }

    // With the Data window closed the buttons are disabled, and a click changes nothing.
    bool pushStatistic()
    {
        // The three statistics are drawn uniformly.
        const StatisticButton& button = kStatistics[below(static_cast<int>(std::size(kStatistics)))];
        // With the window closed the buttons are disabled: no box and nothing pushed.
        if (!dataOpen) {
            begin(button.name, std::string(button.name) + " with the Data window closed");
            expectBox(sorvex.click(button.id), "");
            return true;
        }
        if (stack.size() >= kMostArguments)
            return false;
        std::vector<Value> dataValues;
        for (const DataEntry& entry : values)
            dataValues.push_back(entry.value);
        const Forecast forecast = forecastStatistic(button.statistic, dataValues, precision);
        if (!forecast.quick(settings))
            return false;
        begin(button.name, std::string(button.name) + " of " + std::to_string(values.size()) + " values");
        const ErrorBox box = sorvex.click(button.id);
        // When either outcome is possible, "Result too large" is the only refusal allowed; a
        // captureless lambda converts to the function pointer expected.
        if (!expectForecast(forecast, box, [](const std::string& message) { return message == "Result too large"; }))
            return true;
        takeNewTop(forecast.result);
        // Only Sum is checked against the driver's exact sum, when one exists.
        const std::optional<ExactValue> total = exactSumOf(dataValues);
        if (button.statistic == Statistic::Sum && total)
            checkWorkedOutTop(*total);
        lastArgument = rows.back();
        return true;
    }

    // --- What the presses share --------------------------------------------------------

    void setPrecision(const std::string& text)
    {
        sorvex.setText(IDC_PRECISION, text);
        precisionText = text;
        // Clamped to 0..kMaxPrecision: "-5" gives 0 and "12xyz" gives 12.
        precision = static_cast<int>(std::clamp<long long>(settingValue(text), 0, kMaxPrecision));
    }

    bool rendersWithinBudget(const DisplaySettings& wanted) const
    {
        // True only when every argument renders within the budget under the wanted settings.
        return std::all_of(stack.begin(), stack.end(),
                           [&](const Value& value) { return value.renderedDigits(wanted) <= kRenderBudget; });
    }

    // Every row is rendered anew: each must be a rendering under the new settings, of
    // the same value as before, and exactly the foretold one for a value of typed form.
    void rerender(const DisplaySettings& wanted)
    {
        // The model's settings change first, so the rows read next are judged under the new ones.
        const DisplaySettings before = settings;
        settings = wanted;
        const std::vector<std::string> now = sorvex.rows();
        // On a count mismatch the run has diverged; the model is left as it was.
        if (!expect(now.size() == rows.size(), "rows after the settings changed: " + std::to_string(now.size())))
            return;
        for (size_t i = 0; i < now.size(); ++i) {
            const RowReading reading = readRow(now[i], settings);
            // Each new row, read under the new settings, must be able to show the value the old
            // row showed under the old ones.
            expect(mayShowSameValue(reading, readRow(rows[i], before)),
                   "row " + std::to_string(i) + " \"" + shortened(now[i]) + "\" shows the value of \"" +
                       shortened(rows[i]) + "\"");
            checkRow(now[i], reading, stack[i], "row " + std::to_string(i));
            // The model's value is narrowed by what the new row shows.
            stack[i] = narrowed(stack[i], reading);
        }
        // The rows now shown become the model's rows.
        rows = now;
    }

    // The row a command appended for a value: a rendering of it under the settings,
    // taken into the model with what it shows.
    void takeNewTop(const Value& model)
    {
        // The appended row sits at the old row count.
        const std::string row = rowAt(rows.size());
        const RowReading reading = readRow(row, settings);
        checkRow(row, reading, model, "the new row");
        // Stored narrowed by what the row shows, alongside the row itself.
        stack.push_back(narrowed(model, reading));
        rows.push_back(row);
    }

    void checkRow(const std::string& row, const RowReading& reading, const Value& value, const std::string& which)
    {
        // A value of typed form must render exactly as the model renders it; any other only has to
        // read as a number.
        if (value.typedForm)
            expect(row == render(*value.exact, settings),
                   which + " \"" + shortened(row) + "\" is \"" + shortened(render(*value.exact, settings)) + "\"");
        else
            expect(reading.form, which + " \"" + shortened(row) + "\" is a rendering of a number");
    }

    // The new top's row shows the value the driver worked out, which the model keeps.
    void checkWorkedOutTop(const ExactValue& value)
    {
        const std::string foretold = render(value, settings);
        expect(mayShowSameValue(readRow(rows.back(), settings), readRow(foretold, settings)),
               "the row \"" + shortened(rows.back()) + "\" shows the value worked out, \"" + shortened(foretold) + "\"");
        // The model keeps the exact value the driver worked out, and workedOut counts these
        // checks.
        stack.back().exact = value;
        workedOut += 1;
    }

    // A new row for a data value: the value's own row when the settings are those it
    // was rendered with, else a row of the same value.
    void checkRowOfEntry(const std::string& row, const DataEntry& entry, const std::string& which)
    {
        const std::string shown = which + " \"" + shortened(row) + "\"";
        // Under the same settings the row must be identical; otherwise it only has to show the
        // same value.
        if (entry.renderedWith == settings)
            expect(row == entry.row, shown + " is \"" + shortened(entry.row) + "\"");
        else
            expect(mayShowSameValue(readRow(row, settings), readRow(entry.row, entry.renderedWith)),
                   shown + " shows the value of \"" + shortened(entry.row) + "\"");
        checkRow(row, readRow(row, settings), entry.value, which);
    }

    std::string rowAt(size_t index) const
    {
        // Reads row index of the main list.
        return SorvexWindow::rowOf(list, static_cast<int>(index));
    }

    // Whether the box came as foretold. True when the command was carried out.
    bool expectForecast(const Forecast& forecast, const ErrorBox& box, bool (*mayRefuse)(const std::string&))
    {
        switch (forecast.outcome) {
        case Forecast::Refusal:
            // A foretold refusal must show exactly its message; the command counts as not carried
            // out.
            expectBox(box, forecast.refusal);
            return false;
        case Forecast::Success:
            expectBox(box, "");
            // Carried out only if no box came, even when the check has failed.
            return box.text.empty();
        case Forecast::Either:
            break;
        }
        // Either: any box must be one mayRefuse allows.
        noteBox(box);
        expect(box.text.empty() || mayRefuse(box.text), "an expected refusal, not \"" + box.text + "\"");
        return box.text.empty();
    }

    void expectBox(const ErrorBox& box, const std::string& message)
    {
        noteBox(box);
        expect(box.text == message, "message \"" + box.text + "\", expected \"" + message + "\"");
    }

    // Counts the "Error!" box, if one came, and checks its buttons.
    void noteBox(const ErrorBox& box)
    {
        // No text means no box came, so there is nothing to count.
        if (box.text.empty())
            return;
        refusalsSeen[box.text] += 1;
        // The box must offer a single OK button.
        expect(box.buttons == std::vector<std::string>{"OK"}, "the \"Error!\" box has only an OK button");
    }

    // After each press: the rows, "Last Argument" and the data list as the model has them.
    void checkPress()
    {
        // Compares counts only; full row checks wait for checkEverything.
        const size_t count = static_cast<size_t>(SendMessageW(list, LB_GETCOUNT, 0, 0));
        expect(count == stack.size(), "rows " + std::to_string(count) + ", expected " + std::to_string(stack.size()));
        const std::string last = sorvex.text(IDC_LAST_ARGUMENT);
        expect(last == lastArgument, "Last Argument \"" + shortened(last) + "\", expected \"" + shortened(lastArgument) + "\"");
        if (dataOpen) {
            // The data list's count is checked only while the window is open.
            const size_t dataCount = static_cast<size_t>(SendMessageW(data.control(IDC_DATA_LIST), LB_GETCOUNT, 0, 0));
            expect(dataCount == values.size(),
                   "data rows " + std::to_string(dataCount) + ", expected " + std::to_string(values.size()));
        }
    }

    // Every row of both lists, the settings' controls and the statistics buttons.
    void checkEverything()
    {
        note("full check");
        const std::vector<std::string> now = sorvex.rows();
        expect(now == rows, "the rows are those the presses left");
        // Bounded by both sizes, so a mismatch reported above does not read past either.
        for (size_t i = 0; i < now.size() && i < stack.size(); ++i)
            checkRow(now[i], readRow(now[i], settings), stack[i], "row " + std::to_string(i));
        if (dataOpen) {
            std::vector<std::string> dataRows;
            for (const DataEntry& entry : values)
                dataRows.push_back(entry.row);
            expect(data.rows() == dataRows, "the data rows are those the presses left");
        }
        // The statistics buttons are enabled exactly while the Data window is open.
        expect(dataOpen ? statisticsEnabled(sorvex) : statisticsDisabled(sorvex),
               "Sum, Avg and stddev are enabled exactly while the Data window is open");
        expect(sorvex.text(IDC_PRECISION) == precisionText, "Precision keeps \"" + precisionText + "\"");
        expect(sorvex.text(IDC_DISPLAY) == displayText, "Display keeps \"" + displayText + "\"");
    }

    void begin(const std::string& kind, const std::string& description)
    {
        // Counted here, so only presses that reach begin appear in the figures.
        pressesByKind[kind] += 1;
        currentKind = kind;
        note(description);
    }

    void note(const std::string& description)
    {
        // The queue holds at most kRecentPresses descriptions, the oldest dropped first.
        recent.push_back(description);
        if (recent.size() > kRecentPresses)
            recent.pop_front();
    }

    // A failed check ends the run: the model no longer follows the program.
    bool expect(bool holds, const std::string& what)
    {
        // Every check goes to the collector; the recent presses print only at the first failure.
        check.that(holds, what);
        if (holds)
            return true;
        if (!diverged) {
            std::printf("the last presses, the failing one last:\n");
            for (const std::string& press : recent)
                std::printf("    %s\n", press.c_str());
        }
        diverged = true;
        return false;
    }

    int below(int bound)
    {
        // Uniform in [0, bound - 1]; bound must be at least 1.
        return std::uniform_int_distribution<int>(0, bound - 1)(random);
    }

    const std::string& oneOf(const std::vector<std::string>& choices)
    {
        return choices[below(static_cast<int>(choices.size()))];
    }

    SorvexWindow& sorvex;
    Checks& check;
    // Seeded, so a seed and a press count repeat a run exactly.
    std::mt19937 random;
    HWND list = nullptr;
    size_t visibleRows = 1;

    // One value per argument, in the same order as rows.
    std::vector<Value> stack;       // bottom first
    std::vector<std::string> rows;  // the main list's rows, as last read
    std::string lastArgument;
    // Matches displayText "25" with Scientific off.
    DisplaySettings settings{25, false};
    int precision = 1024;
    std::string precisionText = "1024";
    std::string displayText = "25";
    bool dataOpen = false;
    // Valid only while dataOpen is true.
    DataWindowView data;
    std::vector<DataEntry> values;

    // Set by the first failed check; ends the loop in run().
    bool diverged = false;
    std::deque<std::string> recent;
    std::map<std::string, int> pressesByKind;
    std::map<std::string, double> secondsByKind;
    std::string currentKind;
    int workedOut = 0;
    std::map<std::string, int> refusalsSeen;
};

}  // namespace

// The first argument is the seed, the second the press count; stoul and stoi throw on non-numeric
// text.
SoakOptions soakOptionsFrom(const std::vector<std::string>& arguments)
{
    SoakOptions options;
    if (!arguments.empty())
        options.seed = static_cast<unsigned>(std::stoul(arguments[0]));
    if (arguments.size() > 1)
        options.presses = std::stoi(arguments[1]);
    return options;
}

void soak(SorvexWindow& sorvex, Checks& check, const SoakOptions& options)
{
    std::printf("soak: seed %u, %d presses (\"sorvex_e2e soak %u %d\" repeats this run)\n", options.seed,
                options.presses, options.seed, options.presses);
    SoakRun run(sorvex, check, options.seed);
    const auto start = std::chrono::steady_clock::now();
    const int made = run.run(options.presses);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Zero presses print 0 ms rather than dividing by zero.
    std::printf("soak: %d presses in %.1f s, %.1f ms each\n", made, seconds, made ? 1000 * seconds / made : 0.0);
    run.printFigures();
    // Fewer presses than asked means a check stopped the run.
    check.that(made == options.presses, "every press was made: " + std::to_string(made));
    // After a divergence the exit checks are skipped.
    if (run.hasDiverged())
        return;
    // A zero wait answering -1 is taken to mean the process still runs.
    check.that(sorvex.waitForExit(0) == -1, "Sorvex still runs after the presses");
    sorvex.postMenuCommand(IDM_EXIT);
    const int code = sorvex.waitForExit(kExitTimeout);
    // File > Exit must end the process with exit code 0 within kExitTimeout.
    check.that(code == 0, "File > Exit ends the process with exit code 0, got " + std::to_string(code));
}
