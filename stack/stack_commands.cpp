// The stack's own commands: "Enter", "Delete", "Copy" and the selection of a row.
#include <utility>

#include "resources/resource_ids.h"
#include "stack/argument_list.h"

// The number joins the stack without a copy of its digits.
bool ArgumentList::pushNumberText(const char* text)
{
    if (!isNumberText(text)) {
        showError(mainDialog, "Invalid Number");
        return false;
    }
    BigNumber number(text);
    if (refusesToHold(number.length))
        return false;
    push(std::move(number));
    return true;
}

int ArgumentList::selectedOrTopRow() const
{
    const int selected = selectedListRow(mainDialog, IDC_ARGUMENT_LIST);
    return selected >= 0 && selected < count ? selected : count - 1;
}

void ArgumentList::enterArgument()
{
    if (pushNumberText(fieldText(mainDialog, IDC_ARGUMENT).c_str()))
        argumentEdited = false;
    // Selected, the text is replaced by whatever the user types next.
    selectAllFieldText(mainDialog, IDC_ARGUMENT);
}

// The argument moves into the undo history.
void ArgumentList::deleteArgument()
{
    if (count == 0)
        return;
    StackChange change = changeTakingTop(1);
    deleteListRow(mainDialog, IDC_ARGUMENT_LIST, count - 1);
    count -= 1;
    recordChange(std::move(change));
}

void ArgumentList::copyArgument()
{
    if (count == 0)
        return;
    if (!refusesToHold(arguments[count - 1].length))
        push(arguments[count - 1]);
}

void ArgumentList::showSelectedArgument()
{
    int row = selectedListRow(mainDialog, IDC_ARGUMENT_LIST);
    if (row < 0)
        return;
    setFieldText(mainDialog, IDC_LAST_ARGUMENT, arguments[row].toText());
}
