// The data list the statistics read: "Retrieve", "Copy", "Delete" and "Load" of the
// Data window.
#include <utility>
#include <vector>

#include "calculator/calculator.h"

// Like the stack, the array is made at its exact size each time it grows, and the
// values' digit arrays move into it rather than being copied. The entries beyond
// dataCount are zero until the command that grew it fills them.
void Calculator::growDataTo(int size)
{
    BigNumber* grown = new BigNumber[size];
    for (int i = 0; i < dataCount; ++i)
        grown[i] = std::move(dataValues[i]);
    delete[] dataValues;
    dataValues = grown;
}

// Every value is in place, and counted, before the rows go out: sending them to the
// Data window's list lets the main thread handle messages sent to it meanwhile.
void Calculator::appendDataRows(int first, int added)
{
    std::vector<const char*> rows;
    if (view.dataRowsChanged)
        for (int i = first; i < first + added; ++i)
            rows.push_back(dataValues[i].toText());
    dataCount = first + added;
    if (view.dataRowsChanged)
        view.dataRowsChanged(0, rows.data(), added);
}

// Should memory run out on the way, dataCount has not moved: the data list is as it
// was, with unused entries behind it.
void Calculator::retrieve()
{
    if (count <= 0 || !makeRoomFor(digitsOf(arguments, count)))
        return;
    const int first = dataCount;
    growDataTo(dataCount + count);
    for (int i = 0; i < count; ++i)
        dataValues[first + i] = arguments[i];
    appendDataRows(first, count);
}

void Calculator::copyLastValue()
{
    if (dataCount == 0 || !makeRoomFor(dataValues[dataCount - 1].length))
        return;
    growDataTo(dataCount + 1);
    dataValues[dataCount] = dataValues[dataCount - 1];
    appendDataRows(dataCount, 1);
}

// The array keeps its size; the next growth drops the stale entry.
void Calculator::deleteLastValue()
{
    if (dataCount == 0)
        return;
    dataCount -= 1;
    if (view.dataRowsChanged)
        view.dataRowsChanged(1, nullptr, 0);
}

// The rows match the values one to one, so a selected row is always a value.
void Calculator::load()
{
    const int selected = view.selectedDataRow ? view.selectedDataRow() : -1;
    if (dataCount <= 0)
        return;
    const BigNumber& chosen = dataValues[selected >= 0 && selected < dataCount ? selected : dataCount - 1];
    if (makeRoomFor(chosen.length))
        push(chosen);
}

void Calculator::clearDataList()
{
    delete[] dataValues;
    dataValues = nullptr;
    dataCount = 0;
}
