#include "stack/argument_list.h"

#include <string>

#include "stack/computation.h"

namespace {

// The calculator's rows in the "Argument List" box of the main window: `rows` of them
// before the change.
void showStackRows(WindowHandle mainDialog, int rows, int removed, const char* const* added, int addedCount)
{
    // Drawn row by row, a change of many rows would take seconds.
    const bool many = removed > 2;
    if (many)
        holdListDrawing(mainDialog, kArgumentListBox);
    for (int row = rows - 1; row >= rows - removed; --row)
        deleteListRow(mainDialog, kArgumentListBox, row);
    if (many)
        releaseListDrawing(mainDialog, kArgumentListBox);
    if (addedCount == 1)
        appendListRow(mainDialog, kArgumentListBox, added[0]);
    else if (addedCount > 1)
        appendListRows(mainDialog, kArgumentListBox, added, addedCount);
}

}  // namespace

ArgumentList::ArgumentList(WindowHandle mainWindow)
    : mainDialog(mainWindow), dataDialog(nullptr), dataWindow(nullptr), dataWindowOpening(false),
      argumentEdited(false)
{
    CalculatorView& view = calculator.view;
    // The rows follow the stack, which has changed already.
    view.stackRowsChanged = [this](int removed, const char* const* added, int addedCount) {
        showStackRows(mainDialog, calculator.count - addedCount + removed, removed, added, addedCount);
    };
    view.lastArgument = [mainWindow] { return fieldText(mainWindow, kLastArgumentField); };
    view.showLastArgument = [mainWindow](const char* text) { setFieldText(mainWindow, kLastArgumentField, text); };
    view.selectedStackRow = [mainWindow] { return selectedListRow(mainWindow, kArgumentListBox); };
    view.refuse = [mainWindow](const char* message) { showError(mainWindow, message); };
    view.computeThenCommit = [mainWindow](const char* what, WorkContext& context, const std::function<void()>& compute,
                                          const std::function<void()>& commit) {
        computeThenCommit(mainWindow, what, context, compute, commit);
    };
}

ArgumentList::~ArgumentList() = default;

void ArgumentList::run(CommandId id)
{
    const Command& command = commandOf(id);
    if (command.shape == CommandShape::Statistic && !dataWindow)
        return;
    if (command.what)
        showWaitCursor();
    calculator.run(command);
    if (command.what)
        showArrowCursor();
}

void ArgumentList::refreshList()
{
    // Drawn row by row, a list of a thousand arguments would take seconds.
    holdListDrawing(mainDialog, kArgumentListBox);
    for (int i = 0; i < calculator.count; ++i)
        deleteListRow(mainDialog, kArgumentListBox, 0);
    for (int i = 0; i < calculator.count; ++i)
        appendListRow(mainDialog, kArgumentListBox, calculator.arguments[i].toText());
    releaseListDrawing(mainDialog, kArgumentListBox);
}
