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
    // A move takes no arguments to join by: it follows the change, in its order.
    if (earlier.move != StackMove::None || later.move != StackMove::None || !earlier.followers.empty()) {
        earlier.followers.push_back(std::move(later));
        return;
    }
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
    // An operator's operands from the earlier change stay with it for "Last Operands".
    if (later.holdsOperands) {
        earlier.holdsOperands = true;
        earlier.operandsTaken = beneath;
        earlier.enteredOperands.clear();
        earlier.enteredOperands.reserve(later.taken.size() - static_cast<size_t>(beneath));  // grown, it would copy
        for (size_t i = static_cast<size_t>(beneath); i < later.taken.size(); ++i)
            earlier.enteredOperands.push_back(std::move(later.taken[i]));
    } else if (beneath > 0) {
        earlier.holdsOperands = false;  // no longer first in `taken`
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
    for (const BigNumber& number : change.enteredOperands)
        digits += number.length;
    for (const StackChange& follower : change.followers)
        digits += digitsOf(follower);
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

// Within a group the change keeps the text from before the group; a follower, taken
// back first, its own.
void UndoHistory::noteLastArgument(std::string before)
{
    if (undoable.empty())
        return;
    StackChange& last = undoable.back().followers.empty() ? undoable.back() : undoable.back().followers.back();
    if (last.setsLastArgument)
        return;
    last.setsLastArgument = true;
    last.lastArgument = std::move(before);
}

std::vector<const BigNumber*> UndoHistory::lastOperands() const
{
    std::vector<const BigNumber*> operands;
    for (auto change = undoable.rbegin(); change != undoable.rend() && operands.empty(); ++change) {
        const StackChange* holder = change->holdsOperands ? &*change : nullptr;
        for (const StackChange& follower : change->followers)
            if (follower.holdsOperands)
                holder = &follower;
        if (!holder)
            continue;
        for (int i = 0; i < holder->operandsTaken; ++i)
            operands.push_back(&holder->taken[static_cast<size_t>(i)]);
        for (const BigNumber& number : holder->enteredOperands)
            operands.push_back(&number);
    }
    return operands;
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
