#pragma once

#include <deque>
#include <string>
#include <vector>

#include "number/big_number.h"

// A change of the stack's order or of a sign that moves no number into the history:
// taking it back is the opposite move.
enum class StackMove : int {
    None,
    Swap,      // the top two exchange places
    RollDown,  // the top goes to the bottom
    RollUp,    // the bottom comes to the top
    Negate,    // the top changes its sign
};

// One change of the stack's top, kept so that it can be taken back and done again.
// Taking it back and doing it again are the same exchange: the `added` arguments on
// top go, the `taken` ones come back, and the change then holds what it removed; a
// `move` is made the other way and the change then holds the opposite move.
struct StackChange {
    std::vector<BigNumber> taken;  // the arguments the change took off the top, bottom first; moved here
    int added = 0;                 // arguments it put on in their place
    StackMove move = StackMove::None;  // with taken and added empty
    bool setsLastArgument = false;
    std::string lastArgument;      // with setsLastArgument: what "Last Argument" showed before the change
    // An operator's change: its operands are the first `operandsTaken` of `taken`, then
    // `enteredOperands`, those a number entered in the same group gave it, which the
    // group's change need not put back. Read while the change is done.
    bool holdsOperands = false;
    int operandsTaken = 0;
    std::vector<BigNumber> enteredOperands;
    // Changes of the same group that cannot join this one (moves): done after it, in
    // order, and taken back before it.
    std::vector<StackChange> followers;
};

// The changes "Undo" takes back, newest last, and those "Redo" does again. A new change
// forgets what could be done again. The numbers are moved in, not copied, and count
// against the budget of digits the stack and the data list share: when they would not
// fit, the oldest changes are forgotten first.
class UndoHistory {
public:
    // Changes kept for "Undo"; older ones are forgotten.
    static constexpr size_t kMostChanges = 100;  // changes

    // The change a command has just made. Inside a group it joins the group's change.
    void record(StackChange change);
    // Every change recorded between these two is one change, taken back at once; groups
    // may nest.
    void beginGroup();
    void endGroup();
    // The change recorded last also set "Last Argument", which showed `before`.
    void noteLastArgument(std::string before);

    bool canUndo() const { return !undoable.empty(); }
    bool canRedo() const { return !redoable.empty(); }
    // The change to take back (or do again), off its list; once carried out it goes to
    // the other list with keepRedoable (or keepUndoable).
    StackChange takeUndoable();
    StackChange takeRedoable();
    void keepRedoable(StackChange change);
    void keepUndoable(StackChange change);

    // The operands the newest operator still done took off the stack, bottom first;
    // empty when the history holds none.
    std::vector<const BigNumber*> lastOperands() const;

    // Digits the kept changes hold, their texts counted at 8 characters a digit.
    long long heldDigits() const;
    // Forgets the oldest change: the oldest to take back, or when there is none, the
    // last to do again. False when nothing is kept.
    bool forgetOldest();

private:
    std::deque<StackChange> undoable;  // newest last
    std::deque<StackChange> redoable;  // the next to do again last
    int groupDepth = 0;
    bool groupRecorded = false;  // the open group has its change on undoable already
};
