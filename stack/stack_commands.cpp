// The stack's own commands: "Enter", "Delete", "Copy" and the selection of a row.
#include <utility>
#include <vector>

#include "resources/resource_ids.h"
#include "stack/argument_list.h"

// The typed number joins the stack without a copy of its digits.
void ArgumentList::enterArgument()
{
    int length = fieldTextLength(mainDialog, IDC_ARGUMENT);
    std::vector<char> text(length + 1);
    readFieldText(mainDialog, IDC_ARGUMENT, text.data(), length + 1);
    if (isNumberText(text.data())) {
        BigNumber typed(text.data());
        if (!refusesToHold(typed.length)) {
            push(std::move(typed));
            argumentEdited = false;
        }
    } else {
        showError(mainDialog, "Invalid Number");
    }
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
