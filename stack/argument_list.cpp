#include "stack/argument_list.h"

#include <string>
#include <utility>
#include <vector>

#include "number/result_size.h"
#include "resources/resource_ids.h"
#include "stack/operand_checks.h"

long long digitsOf(const BigNumber* numbers, int count)
{
    long long digits = 0;
    for (int i = 0; i < count; ++i)
        digits += numbers[i].length;
    return digits;
}

ArgumentList::ArgumentList(WindowHandle mainWindow)
    : arguments(new BigNumber[1]), count(0), mainDialog(mainWindow), dataDialog(nullptr), dataWindow(nullptr),
      dataWindowOpening(false), maxHeldDigits(kMaxHeldDigits), argumentEdited(false), dataListDigits(0)
{
}

ArgumentList::~ArgumentList()
{
    delete[] arguments;
}

// The array grows by exactly one element; the arguments' digit arrays move into it,
// so a push costs one step per argument however long they are. The row is rendered
// from the value before its digits move on.
void ArgumentList::push(BigNumber value)
{
    const char* row = value.toText();
    growWith(&value, 1);
    appendListRow(mainDialog, IDC_ARGUMENT_LIST, row);
}

// The rows are rendered first and stay in the values' own buffers, which the move of
// the digits leaves where they are. The values join as one change: one undo takes
// them all back.
void ArgumentList::pushAll(BigNumber* values, int valueCount)
{
    std::vector<const char*> rows(static_cast<std::size_t>(valueCount));
    for (int i = 0; i < valueCount; ++i)
        rows[static_cast<std::size_t>(i)] = values[i].toText();
    growWith(values, valueCount);
    appendListRows(mainDialog, IDC_ARGUMENT_LIST, rows.data(), valueCount);
}

void ArgumentList::growWith(BigNumber* values, int valueCount)
{
    BigNumber* grown = new BigNumber[count + valueCount];
    for (int i = 0; i < count; ++i)
        grown[i] = std::move(arguments[i]);
    for (int i = 0; i < valueCount; ++i)
        grown[count + i] = std::move(values[i]);
    delete[] arguments;
    arguments = grown;
    count += valueCount;
    StackChange change;
    change.added = valueCount;
    recordChange(std::move(change));
}

// The operands move into the undo history, with what "Last Argument" showed.
void ArgumentList::replaceTop(int taken, BigNumber result)
{
    const char* row = result.toText();
    std::string shownBefore = fieldText(mainDialog, IDC_LAST_ARGUMENT);
    StackChange change = changeTakingTop(taken);
    change.added = 1;
    change.setsLastArgument = true;
    change.lastArgument = std::move(shownBefore);
    for (int i = count - 1; i >= count - taken; --i)
        deleteListRow(mainDialog, IDC_ARGUMENT_LIST, i);
    arguments[count - taken] = std::move(result);
    count -= taken - 1;
    appendListRow(mainDialog, IDC_ARGUMENT_LIST, row);
    setFieldText(mainDialog, IDC_LAST_ARGUMENT, row);
    recordChange(std::move(change));
}

long long ArgumentList::heldDigits() const
{
    return digitsOf(arguments, count) + dataListDigits;
}

// What the undo history keeps counts against the budget too.
long long ArgumentList::roomForDigits() const
{
    return roomWithoutHistory() - history.heldDigits();
}

long long ArgumentList::roomWithoutHistory() const
{
    return maxHeldDigits - heldDigits();
}

bool ArgumentList::refusesToHold(long long digits)
{
    const char* refusal = refusalMakingRoom([digits](long long room) { return refuseHolding(digits, room); });
    if (refusal)
        showError(mainDialog, refusal);
    return refusal != nullptr;
}

void ArgumentList::refreshList()
{
    // Drawn row by row, a list of a thousand arguments would take seconds.
    holdListDrawing(mainDialog, IDC_ARGUMENT_LIST);
    for (int i = 0; i < count; ++i)
        deleteListRow(mainDialog, IDC_ARGUMENT_LIST, 0);
    for (int i = 0; i < count; ++i)
        appendListRow(mainDialog, IDC_ARGUMENT_LIST, arguments[i].toText());
    releaseListDrawing(mainDialog, IDC_ARGUMENT_LIST);
}
