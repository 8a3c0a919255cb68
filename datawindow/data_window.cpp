#include "datawindow/data_window.h"

#include <utility>
#include <vector>

#include "resources/resource_ids.h"
#include "stack/argument_list.h"

int ArgumentList::getArguments(const BigNumber*& stack) const
{
    stack = arguments;
    return count;
}

DataWindow::DataWindow(WindowHandle mainWindow, WindowHandle window, ArgumentList* list)
    : mainDialog(mainWindow), dataDialog(window), values(new BigNumber[1]), valueCount(0), owner(list)
{
}

// The data list goes with the window: it starts empty each time the window opens.
DataWindow::~DataWindow()
{
    delete[] values;
    owner->dataListDigits = 0;
}

void DataWindow::countHeldDigits()
{
    owner->dataListDigits = digitsOf(values, valueCount);
}

int DataWindow::getValues(const BigNumber*& list) const
{
    list = values;
    return valueCount;
}

// Like the stack, the array is made at its exact size each time it grows, and the
// values' digit arrays move into it rather than being copied. The entries beyond
// valueCount are zero until the command that grew it fills them.
void DataWindow::growTo(int count)
{
    BigNumber* grown = new BigNumber[count];
    for (int i = 0; i < valueCount; ++i)
        grown[i] = std::move(values[i]);
    delete[] values;
    values = grown;
}

// Every value is in place, and counted, before the rows go out: sending them to the
// Data window's list lets the main thread handle messages sent to it meanwhile.
// Should memory run out on the way, valueCount has not moved: the data list is as it
// was, with unused entries behind it.
void DataWindow::retrieve()
{
    const BigNumber* stack = nullptr;
    int added = owner->getArguments(stack);
    if (added <= 0)
        return;
    if (owner->refusesToHold(digitsOf(stack, added)))
        return;
    int first = valueCount;
    growTo(valueCount + added);
    std::vector<const char*> texts(added);
    for (int j = 0; j < added; ++j) {
        values[first + j] = stack[j];
        texts[j] = values[first + j].toText();
    }
    valueCount += added;
    countHeldDigits();
    appendListRows(dataDialog, IDC_DATA_LIST, texts.data(), added);
}

void DataWindow::copyLast()
{
    if (valueCount == 0 || owner->refusesToHold(values[valueCount - 1].length))
        return;
    growTo(valueCount + 1);
    values[valueCount] = values[valueCount - 1];
    const char* row = values[valueCount].toText();
    valueCount += 1;
    countHeldDigits();
    appendListRow(dataDialog, IDC_DATA_LIST, row);
}

// The array keeps its size; the next growth drops the stale entry.
void DataWindow::deleteLast()
{
    if (valueCount == 0)
        return;
    valueCount -= 1;
    countHeldDigits();
    deleteListRow(dataDialog, IDC_DATA_LIST, valueCount);
}

// The row count equals valueCount, so a selected row is always a value.
void DataWindow::load()
{
    int selected = selectedListRow(dataDialog, IDC_DATA_LIST);
    if (valueCount <= 0)
        return;
    const BigNumber& chosen = values[selected >= 0 ? selected : valueCount - 1];
    if (!owner->refusesToHold(chosen.length))
        owner->push(chosen);
}
