// The stack's own commands of the main window: "Enter" and the selection of a row.
#include "stack/argument_list.h"

int ArgumentList::selectedOrTopRow() const
{
    const int selected = selectedListRow(mainDialog, kArgumentListBox);
    return selected >= 0 && selected < calculator.count ? selected : calculator.count - 1;
}

void ArgumentList::enterArgument()
{
    if (calculator.pushNumberText(fieldText(mainDialog, kArgumentField).c_str()))
        argumentEdited = false;
    // Selected, the text is replaced by whatever the user types next.
    selectAllFieldText(mainDialog, kArgumentField);
}

void ArgumentList::showSelectedArgument()
{
    int row = selectedListRow(mainDialog, kArgumentListBox);
    if (row < 0)
        return;
    setFieldText(mainDialog, kLastArgumentField, calculator.arguments[row].toText());
}
