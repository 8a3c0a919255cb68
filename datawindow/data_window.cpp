#include "datawindow/data_window.h"

#include <vector>

#include "resources/resource_ids.h"
#include "stack/argument_list.h"

int ArgumentList::getArguments(const BigNumber*& stack) const
{
    stack = arguments;
    return count;
}

DataWindow::DataWindow(WindowHandle mainDialog, WindowHandle dataDialog, ArgumentList* owner)
    : mainDialog(mainDialog), dataDialog(dataDialog), values(new BigNumber[1]), valueCount(0), owner(owner)
{
}

DataWindow::~DataWindow()
{
    delete[] values;
}

int DataWindow::getValues(const BigNumber*& list) const
{
    list = values;
    return valueCount;
}

// Like the stack, the array is made at its exact size each time it grows.
void DataWindow::growTo(int count)
{
    BigNumber* grown = new BigNumber[count];
    for (int i = 0; i < valueCount; ++i)
        grown[i] = values[i];
    delete[] values;
    values = grown;
}

// Every value is in place before the rows go out: sending them to the Data window's
// list lets the main thread handle messages sent to it meanwhile.
void DataWindow::retrieve()
{
    const BigNumber* stack = nullptr;
    int added = owner->getArguments(stack);
    if (added <= 0)
        return;
    int first = valueCount;
    growTo(valueCount + added);
    valueCount += added;
    std::vector<const char*> texts(added);
    for (int j = 0; j < added; ++j) {
        values[first + j] = stack[j];
        texts[j] = values[first + j].toText();
    }
    appendListRows(dataDialog, IDC_DATA_LIST, texts.data(), added);
}

void DataWindow::copyLast()
{
    if (valueCount == 0)
        return;
    growTo(valueCount + 1);
    valueCount += 1;
    values[valueCount - 1] = values[valueCount - 2];
    appendListRow(dataDialog, IDC_DATA_LIST, values[valueCount - 1].toText());
}

// The array keeps its size; the next growth drops the stale entry.
void DataWindow::deleteLast()
{
    if (valueCount == 0)
        return;
    valueCount -= 1;
    deleteListRow(dataDialog, IDC_DATA_LIST, valueCount);
}

// The row count equals valueCount, so a selected row is always a value.
void DataWindow::load()
{
    int selected = selectedListRow(dataDialog, IDC_DATA_LIST);
    if (valueCount <= 0)
        return;
    owner->push(values[selected >= 0 ? selected : valueCount - 1]);
}
