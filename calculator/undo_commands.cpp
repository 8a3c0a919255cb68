// "Undo" and "Redo", and what every change of the stack leaves in the undo history.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calculator/calculator.h"

// Takes `change` back (or does it again): its `added` arguments leave the top for the
// change, and its `taken` ones come back in their place, rows and "Last Argument" with
// them. Everything is allocated and rendered before the stack changes, so should
// memory run out, it throws with the stack and its rows as they were.
void Calculator::exchangeTop(StackChange& change)
{
    if (change.move != StackMove::None) {
        change.move = makeMove(change.move);
        return;
    }
    const int kept = count - change.added;
    const int restored = static_cast<int>(change.taken.size());
    std::unique_ptr<BigNumber[]> rebuilt(new BigNumber[kept + restored]);
    std::vector<BigNumber> removed(static_cast<size_t>(change.added));
    std::vector<const char*> rows;
    if (view.stackRowsChanged)
        for (BigNumber& number : change.taken)
            rows.push_back(number.toText());
    const bool showsLastArgument = change.setsLastArgument && view.showLastArgument;
    std::string shown = showsLastArgument && view.lastArgument ? view.lastArgument() : "";
    for (int i = 0; i < kept; ++i)
        rebuilt[i] = std::move(arguments[i]);
    for (int i = 0; i < change.added; ++i)
        removed[static_cast<size_t>(i)] = std::move(arguments[kept + i]);
    for (int i = 0; i < restored; ++i)
        rebuilt[kept + i] = std::move(change.taken[static_cast<size_t>(i)]);
    delete[] arguments;
    arguments = rebuilt.release();
    count = kept + restored;

    if (view.stackRowsChanged)
        view.stackRowsChanged(change.added, rows.data(), restored);
    if (showsLastArgument) {
        view.showLastArgument(change.lastArgument.c_str());
        change.lastArgument = std::move(shown);
    }
    change.taken = std::move(removed);
    change.added = restored;
}

// A group's followers came after its first change: they go back before it, and are
// done again after it.
void Calculator::exchangeWithFollowers(StackChange& change, bool undoing)
{
    if (undoing) {
        for (auto follower = change.followers.rbegin(); follower != change.followers.rend(); ++follower)
            exchangeTop(*follower);
        exchangeTop(change);
    } else {
        exchangeTop(change);
        for (StackChange& follower : change.followers)
            exchangeTop(follower);
    }
}

// The undo history gives way when the stack, the data list and it would pass their
// budget together; a change that does not fit beside the other two is not kept either.
void Calculator::keepWithinBudget()
{
    while (roomForDigits() < 0 && history.forgetOldest()) {
    }
}

// Takes back the newest change (undoing) or does again the last taken back: carried
// out, it goes to the other list; should memory run out, back to its own.
void Calculator::carryOut(bool undoing)
{
    if (undoing ? !history.canUndo() : !history.canRedo())
        return;
    StackChange change = undoing ? history.takeUndoable() : history.takeRedoable();
    try {
        exchangeWithFollowers(change, undoing);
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

StackChange Calculator::changeTakingTop(int taken)
{
    StackChange change;
    change.taken.resize(static_cast<size_t>(taken));
    for (int i = 0; i < taken; ++i)
        change.taken[static_cast<size_t>(i)] = std::move(arguments[count - taken + i]);
    return change;
}

void Calculator::recordChange(StackChange change)
{
    history.record(std::move(change));
    keepWithinBudget();
}

void Calculator::undo()
{
    carryOut(true);
}

void Calculator::redo()
{
    carryOut(false);
}
