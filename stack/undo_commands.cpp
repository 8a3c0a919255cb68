// "Undo" and "Redo", and what every change of the stack leaves in the undo history.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "resources/resource_ids.h"
#include "stack/argument_list.h"

namespace {

// Takes `change` back (or does it again): its `added` arguments leave the top for the
// change, and its `taken` ones come back in their place, rows and "Last Argument" with
// them. Everything is allocated and rendered before the stack changes, so should
// memory run out, it throws with the stack and its rows as they were.
void exchangeTop(ArgumentList& list, StackChange& change)
{
    const int kept = list.count - change.added;
    const int restored = static_cast<int>(change.taken.size());
    std::unique_ptr<BigNumber[]> rebuilt(new BigNumber[kept + restored]);
    std::vector<BigNumber> removed(static_cast<size_t>(change.added));
    std::vector<const char*> rows(static_cast<size_t>(restored));
    for (int i = 0; i < restored; ++i)
        rows[static_cast<size_t>(i)] = change.taken[static_cast<size_t>(i)].toText();
    std::string shown = change.setsLastArgument ? fieldText(list.mainDialog, IDC_LAST_ARGUMENT) : "";
    for (int i = 0; i < kept; ++i)
        rebuilt[i] = std::move(list.arguments[i]);
    for (int i = 0; i < change.added; ++i)
        removed[static_cast<size_t>(i)] = std::move(list.arguments[kept + i]);
    for (int i = 0; i < restored; ++i)
        rebuilt[kept + i] = std::move(change.taken[static_cast<size_t>(i)]);
    delete[] list.arguments;
    list.arguments = rebuilt.release();
    list.count = kept + restored;

    // Drawn row by row, a change of many rows would take seconds.
    holdListDrawing(list.mainDialog, IDC_ARGUMENT_LIST);
    for (int i = kept + change.added - 1; i >= kept; --i)
        deleteListRow(list.mainDialog, IDC_ARGUMENT_LIST, i);
    releaseListDrawing(list.mainDialog, IDC_ARGUMENT_LIST);
    appendListRows(list.mainDialog, IDC_ARGUMENT_LIST, rows.data(), restored);
    if (change.setsLastArgument) {
        setFieldText(list.mainDialog, IDC_LAST_ARGUMENT, change.lastArgument.c_str());
        change.lastArgument = std::move(shown);
    }
    change.taken = std::move(removed);
    change.added = restored;
}

// The undo history gives way when the stack, the data list and it would pass their
// budget together; a change that does not fit beside the other two is not kept either.
void keepWithinBudget(ArgumentList& list)
{
    while (list.roomForDigits() < 0 && list.history.forgetOldest()) {
    }
}

// Takes back the newest change (undoing) or does again the last taken back: carried
// out, it goes to the other list; should memory run out, back to its own.
void carryOut(ArgumentList& list, bool undoing)
{
    UndoHistory& history = list.history;
    if (undoing ? !history.canUndo() : !history.canRedo())
        return;
    StackChange change = undoing ? history.takeUndoable() : history.takeRedoable();
    try {
        exchangeTop(list, change);
    } catch (...) {
        if (undoing)
            history.keepUndoable(std::move(change));
        else
            history.keepRedoable(std::move(change));
        throw;
    }
    if (undoing)
        history.keepRedoable(std::move(change));
    else
        history.keepUndoable(std::move(change));
}

}  // namespace

StackChange ArgumentList::changeTakingTop(int taken)
{
    StackChange change;
    change.taken.resize(static_cast<size_t>(taken));
    for (int i = 0; i < taken; ++i)
        change.taken[static_cast<size_t>(i)] = std::move(arguments[count - taken + i]);
    return change;
}

void ArgumentList::recordChange(StackChange change)
{
    history.record(std::move(change));
    keepWithinBudget(*this);
}

void ArgumentList::showInLastArgument(const char* text)
{
    std::string before = fieldText(mainDialog, IDC_LAST_ARGUMENT);
    setFieldText(mainDialog, IDC_LAST_ARGUMENT, text);
    history.noteLastArgument(std::move(before));
    keepWithinBudget(*this);
}

// The history gives way to the work, oldest change first, but only when forgetting it
// all would let the work run: a command refused anyway forgets nothing.
const char* ArgumentList::refusalMakingRoom(const std::function<const char*(long long room)>& refusal)
{
    const char* refused = refusal(roomForDigits());
    if (!refused || refusal(roomWithoutHistory()))
        return refused;
    while (refused && history.forgetOldest())
        refused = refusal(roomForDigits());
    return refused;
}

void ArgumentList::undo()
{
    carryOut(*this, true);
}

void ArgumentList::redo()
{
    carryOut(*this, false);
}
