#include "sequences/sequence_model.h"

#include "datawindow/data_window.h"
#include "resources/resource_ids.h"
#include "stack/window_services_stand_in.h"
#include "support/number_fields.h"

namespace {

// These three buttons must be enabled exactly while the model's Data window is anything but
// Closed.
constexpr int kStatisticsButtons[] = {IDC_SUM, IDC_AVERAGE, IDC_STANDARD_DEVIATION};

// Each number against its expectation, then its rendering against the row it has.
std::string brokenList(const char* what, const BigNumber* numbers, const std::vector<ExpectedNumber>& expected)
{
    // This reads expected.size() entries from numbers without a bound, so callers compare the
    // counts first.
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string where = std::string(what) + " entry " + std::to_string(i) + ": ";
        // The value is checked first, so numberFault is only consulted for an entry that already
        // holds the right number.
        if (!sameNumber(numbers[i], expected[i].value))
            return where + "holds another number than expected";
        const std::string fault = numberFault(numbers[i], expected[i]);
        if (!fault.empty())
            return where + fault;
    }
    return "";
}

std::string brokenStack(ArgumentList& list, const SequenceModel& model)
{
    // Comparing the count first keeps brokenList and the row loop below inside the arguments
    // array.
    if (list.calculator.count != static_cast<int>(model.stack.size()))
        return "the stack holds " + std::to_string(list.calculator.count) + " arguments, expected " +
               std::to_string(model.stack.size());
    const std::string numbers = brokenList("stack", list.calculator.arguments, model.stack);
    if (!numbers.empty())
        return numbers;
    const std::vector<std::string>& rows = standInWindow().rows[IDC_ARGUMENT_LIST];
    // The row count must equal the stack size, so indexing rows by i < count stays in range.
    if (rows.size() != model.stack.size())
        return "the main list has " + std::to_string(rows.size()) + " rows for " + std::to_string(list.calculator.count) +
               " arguments";
    for (int i = 0; i < list.calculator.count; ++i)
        if (rows[static_cast<size_t>(i)] != list.calculator.arguments[i].toText())
            return "row " + std::to_string(i) + " of the main list is not its argument's rendering";
    return "";
}

std::string brokenDataList(ArgumentList& list, const SequenceModel& model)
{
    // In the Opening state nothing may be attached yet; in the Closed state neither the controller
    // nor the dialog handle may remain.
    if (!model.dataWindowAttached())
        return list.dataWindow || list.dataDialog ? "a Data window is attached while none is open" : "";
    if (!list.dataWindow || list.dataDialog != standInDataHandle())
        return "the open Data window is not attached";
    const Calculator& calculator = list.calculator;
    if (calculator.dataCount != static_cast<int>(model.data.size()))
        return "the data list holds " + std::to_string(calculator.dataCount) + " values, expected " +
               std::to_string(model.data.size());
    const std::string numbers = brokenList("data list", calculator.dataValues, model.data);
    if (!numbers.empty())
        return numbers;
    // The whole vector is compared, so a missing, extra or reordered row all fail here.
    if (standInDataWindow().rows[IDC_DATA_LIST] != model.dataRows)
        return "the data list's rows are not the texts it was given";
    return "";
}

std::string brokenButtons(const SequenceModel& model)
{
    // Opening and Closing count as open, so the buttons go on at the press of Data and stay on
    // until the close is carried out.
    const bool open = model.dataWindow != DataWindowState::Closed;
    for (int id : kStatisticsButtons) {
        const auto state = standInWindow().enabled.find(id);
        // A button id missing from the enabled map counts as disabled.
        const bool enabled = state != standInWindow().enabled.end() && state->second;
        if (enabled != open)
            return "statistics button " + std::to_string(id) + (enabled ? " enabled" : " disabled");
    }
    return "";
}

}  // namespace

long long heldDigits(const SequenceModel& model)
{
    // The digits of the stack and the data list are summed over both, matching the single budget
    // they share.
    long long digits = 0;
    for (const std::vector<ExpectedNumber>* numbers : {&model.stack, &model.data})
        for (const ExpectedNumber& number : *numbers)
            digits += number.value.length;
    return digits;
}

std::string brokenInvariant(ArgumentList& list, const SequenceModel& model)
{
    // The initializer list builds all three messages before the loop. The first non-empty one in
    // the order stack, data list, buttons is returned.
    for (const std::string& broken : {brokenStack(list, model), brokenDataList(list, model), brokenButtons(model)})
        if (!broken.empty())
            return broken;
    if (heldDigits(model) > list.calculator.maxHeldDigits)
        return "the stack and the data list hold " + std::to_string(heldDigits(model)) +
               " digits, beyond the budget of " + std::to_string(list.calculator.maxHeldDigits);
    if (standInWindow().cursor != StandInWindow::Cursor::Arrow)
        return "the wait cursor stayed";
    if (standInWindow().misaddressedCalls != 0)
        return "a command reached another window";
    return "";
}
