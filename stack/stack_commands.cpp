// The stack's own commands of the main window: "Enter" and the selection of a row.
#include "resources/resource_ids.h"
#include "stack/argument_list.h"

int ArgumentList::selectedOrTopRow() const
{
    const int selected = selectedListRow(mainDialog, IDC_ARGUMENT_LIST);
    return selected >= 0 && selected < calculator.count ? selected : calculator.count - 1;
}

void ArgumentList::enterArgument()
{
    if (calculator.pushNumberText(fieldText(mainDialog, IDC_ARGUMENT).c_str()))
        argumentEdited = false;
    // Selected, the text is replaced by whatever the user types next.
    selectAllFieldText(mainDialog, IDC_ARGUMENT);
}

void ArgumentList::showSelectedArgument()
{
    int row = selectedListRow(mainDialog, IDC_ARGUMENT_LIST);
    if (row < 0)
        return;
    setFieldText(mainDialog, IDC_LAST_ARGUMENT, calculator.arguments[row].toText());
}
