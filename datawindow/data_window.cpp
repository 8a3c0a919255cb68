#include "datawindow/data_window.h"

#include "stack/argument_list.h"

namespace {

// The data list's rows in the Data window: `rows` of them before the change.
void showDataRows(WindowHandle dataDialog, int rows, int removed, const char* const* added, int addedCount)
{
    for (int row = rows - 1; row >= rows - removed; --row)
        deleteListRow(dataDialog, kDataListBox, row);
    if (addedCount == 1)
        appendListRow(dataDialog, kDataListBox, added[0]);
    else if (addedCount > 1)
        appendListRows(dataDialog, kDataListBox, added, addedCount);
}

}  // namespace

DataWindow::DataWindow(WindowHandle window, ArgumentList* list) : dataDialog(window), owner(list)
{
    Calculator& calculator = list->calculator;
    calculator.clearDataList();
    // The rows follow the data list, which has changed already.
    calculator.view.dataRowsChanged = [window, &calculator](int removed, const char* const* added, int addedCount) {
        showDataRows(window, calculator.dataCount - addedCount + removed, removed, added, addedCount);
    };
    calculator.view.selectedDataRow = [window] { return selectedListRow(window, kDataListBox); };
}

DataWindow::~DataWindow()
{
    Calculator& calculator = owner->calculator;
    calculator.view.dataRowsChanged = nullptr;
    calculator.view.selectedDataRow = nullptr;
    calculator.clearDataList();
}
