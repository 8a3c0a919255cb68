#include "stack/argument_list.h"

#include "resources/resource_ids.h"

ArgumentList::ArgumentList(WindowHandle mainDialog)
    : arguments(new BigNumber[1]), count(0), mainDialog(mainDialog), dataDialog(nullptr), dataWindow(nullptr),
      dataWindowOpening(false)
{
}

ArgumentList::~ArgumentList()
{
    delete[] arguments;
}

void ArgumentList::push(BigNumber value)
{
    // The array grows by exactly one element, so every push copies the whole stack.
    count += 1;
    BigNumber* grown = new BigNumber[count];
    for (int i = 0; i < count - 1; ++i)
        grown[i] = arguments[i];
    delete[] arguments;
    arguments = grown;
    arguments[count - 1] = value;
    appendListRow(mainDialog, IDC_ARGUMENT_LIST, arguments[count - 1].toText());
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
