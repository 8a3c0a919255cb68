#include "calculator/undo_history.h"

#include <algorithm>
#include <utility>


namespace {

// A text of "Last Argument" takes a byte a character, a digit eight.
constexpr long long kCharactersPerDigit = 8;

// `later` follows `earlier` inside a group: the two become one change from the stack
// before `earlier` to the stack after `later`. What `later` took of the arguments
// `earlier` added was never on the stack before the group, so it is dropped; what it
// took from beneath them goes under what `earlier` took.
void join(StackChange& earlier, StackChange&& later)
{
    const int fromEarlier = std::min(static_cast<int>(later.taken.size()), earlier.added);
    const int beneath = static_cast<int>(later.taken.size()) - fromEarlier;
    if (beneath > 0) {
        std::vector<BigNumber> taken(static_cast<size_t>(beneath) + earlier.taken.size());
        for (size_t i = 0; i < static_cast<size_t>(beneath); ++i)
            taken[i] = std::move(later.taken[i]);
        for (size_t i = 0; i < earlier.taken.size(); ++i)
            taken[static_cast<size_t>(beneath) + i] = std::move(earlier.taken[i]);
        earlier.taken = std::move(taken);
    }
    earlier.added += later.added - fromEarlier;
    if (!earlier.setsLastArgument && later.setsLastArgument) {
        earlier.setsLastArgument = true;
        earlier.lastArgument = std::move(later.lastArgument);
    }
}

// What a change holds of the budget: its numbers' digits, and its text of "Last Argument".
long long digitsOf(const StackChange& change)
{
    long long digits = 0;
    for (const BigNumber& number : change.taken)
        digits += number.length;
    const long long characters = static_cast<long long>(change.lastArgument.size());
    return digits + (characters + kCharactersPerDigit - 1) / kCharactersPerDigit;
}

StackChange takeLast(std::deque<StackChange>& changes)
{
    StackChange change = std::move(changes.back());
    changes.pop_back();
    return change;
}

}  // namespace

void UndoHistory::record(StackChange change)
{
    redoable.clear();
    if (groupDepth > 0 && groupRecorded && !undoable.empty()) {
        join(undoable.back(), std::move(change));
        return;
    }
    undoable.push_back(std::move(change));
    groupRecorded = groupDepth > 0;
    if (undoable.size() > kMostChanges)
        undoable.pop_front();
}

void UndoHistory::beginGroup()
{
    if (groupDepth++ == 0)
        groupRecorded = false;
}

void UndoHistory::endGroup()
{
    if (groupDepth > 0)
        --groupDepth;
}

// Within a group the change keeps the text from before the group.
void UndoHistory::noteLastArgument(std::string before)
{
    if (undoable.empty() || undoable.back().setsLastArgument)
        return;
    undoable.back().setsLastArgument = true;
    undoable.back().lastArgument = std::move(before);
}

StackChange UndoHistory::takeUndoable()
{
    return takeLast(undoable);
}

StackChange UndoHistory::takeRedoable()
{
    return takeLast(redoable);
}

void UndoHistory::keepRedoable(StackChange change)
{
    redoable.push_back(std::move(change));
}

void UndoHistory::keepUndoable(StackChange change)
{
    undoable.push_back(std::move(change));
}

long long UndoHistory::heldDigits() const
{
    long long digits = 0;
    for (const StackChange& change : undoable)
        digits += digitsOf(change);
    for (const StackChange& change : redoable)
        digits += digitsOf(change);
    return digits;
}

bool UndoHistory::forgetOldest()
{
    if (!undoable.empty()) {
        undoable.pop_front();
        groupRecorded = groupRecorded && !undoable.empty();
        return true;
    }
    if (!redoable.empty()) {
        redoable.pop_front();
        return true;
    }
    return false;
}
