#include "stack/argument_list.h"

#include <utility>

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

ArgumentList::ArgumentList(WindowHandle mainDialog)
    : arguments(new BigNumber[1]), count(0), mainDialog(mainDialog), dataDialog(nullptr), dataWindow(nullptr),
      dataWindowOpening(false), maxHeldDigits(kMaxHeldDigits),
      dataListDigits(0)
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
    BigNumber* grown = new BigNumber[count + 1];
    for (int i = 0; i < count; ++i)
        grown[i] = std::move(arguments[i]);
    grown[count] = std::move(value);
    delete[] arguments;
    arguments = grown;
    count += 1;
    appendListRow(mainDialog, IDC_ARGUMENT_LIST, row);
}

void ArgumentList::replaceTop(int taken, BigNumber result)
{
    const char* row = result.toText();
    for (int i = count - 1; i >= count - taken; --i)
        deleteListRow(mainDialog, IDC_ARGUMENT_LIST, i);
    arguments[count - taken] = std::move(result);
    count -= taken - 1;
    appendListRow(mainDialog, IDC_ARGUMENT_LIST, row);
    setFieldText(mainDialog, IDC_LAST_ARGUMENT, row);
}

long long ArgumentList::heldDigits() const
{
    return digitsOf(arguments, count) + dataListDigits;
}

long long ArgumentList::roomForDigits() const
{
    return maxHeldDigits - heldDigits();
}

bool ArgumentList::refusesToHold(long long digits)
{
    const char* refusal = refuseHolding(digits, roomForDigits());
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
