#pragma once

#include <functional>
#include <string>

#include "calculator/undo_history.h"
#include "number/big_number.h"
#include "number/work_context.h"

struct Command;

// The digits that the first `count` numbers hold: what they take of the budget of
// digits the stack and the data list share (kMaxHeldDigits).
long long digitsOf(const BigNumber* numbers, int count);

// Rows of a list a face shows: the last `removed` rows go, then `addedCount` rows are
// appended, drawn once at the end.
using RowsChange = std::function<void(int removed, const char* const* added, int addedCount)>;

// What the calculator asks of the face that shows it. A face that shows no rows (the
// command line) leaves those members empty, and nothing is rendered for them.
struct CalculatorView {
    RowsChange stackRowsChanged;  // the stack, bottom first
    RowsChange dataRowsChanged;   // the data list, first entered first
    // "Last Argument": what it shows, and a new text for it.
    std::function<std::string()> lastArgument;
    std::function<void(const char* text)> showLastArgument;
    // The row of the data list the user selected, negative when none.
    std::function<int()> selectedDataRow;
    // The row of the stack the user selected, negative when none. A face without rows
    // to select (the command line) leaves it empty: its Pick reads on the stack's top
    // which number to copy.
    std::function<int()> selectedStackRow;
    // Why a command cannot run; nothing has changed.
    std::function<void(const char* message)> refuse;
    // Runs `compute` with the command's context installed where it runs (it may throw
    // WorkCancelled or std::bad_alloc) and then, had it finished, `commit`; reports
    // running out of memory in either as a refusal. Left empty, both run at once here,
    // and what they throw reaches the caller.
    std::function<void(const char* what, WorkContext& context, const std::function<void()>& compute,
                       const std::function<void()>& commit)>
        computeThenCommit;
};

// The calculator without its windows: the argument stack, the undo history, the data
// list, the budget of digits they share, and every command's refusals and work. Its
// faces (the main window with the Data window, the command line) show it through a
// CalculatorView and run its commands.
//
// Every change is allocated and rendered before anything moves: should memory run
// out, it throws with the stack, the data list and the rows as they were.
class Calculator {
public:
    BigNumber* arguments;     // the stack, bottom first; at least count elements; owned
    int count;                // arguments on the stack
    BigNumber* dataValues;    // the data list; at least dataCount elements (null when empty); owned
    int dataCount;            // values in the data list; the entries behind it are stale
    long long maxHeldDigits;  // digits the stack and the data list may hold together: kMaxHeldDigits
    UndoHistory history;      // the changes of the stack "Undo" takes back and "Redo" does again
    CalculatorView view;

    Calculator();
    ~Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // A command of the table (command_table.h): refused with its reason, or carried out.
    void run(const Command& command);

    // Grows the stack by one with value on top. "Last Argument" is left alone.
    void push(BigNumber value);
    // Grows the stack by `valueCount` at once, values[0] lowest: one change, however
    // many. The values' digits move onto the stack and they are left zero.
    void pushAll(BigNumber* values, int valueCount);
    // A result takes the place of the `taken` arguments on top (1 or 2) and is shown
    // in "Last Argument".
    void replaceTop(int taken, BigNumber result);
    // Shows text in "Last Argument" as part of the change just made to the stack:
    // taking the change back shows what was there before.
    void showInLastArgument(const char* text);
    // Pushes the number a text spells, as "Enter" does: "Invalid Number" for text it
    // refuses, "Result too large" beyond the budget. Whether the number was pushed.
    bool pushNumberText(const char* text);

    // The stack's own commands: "Delete", "Copy", "Undo" and "Redo".
    void deleteArgument();
    void copyArgument();
    void undo();
    void redo();

    // The Stack menu (stack_moves.cpp). Swap, Roll Down, Roll Up and Negate move
    // digit arrays or flip a sign and copy no digit; Clear Stack moves every number
    // into the undo history. Over, Pick and Last Operands copy, within the budget.
    void swapTop();
    void rollDown();        // the top goes to the bottom
    void rollUp();          // the bottom comes to the top
    void copySecond();      // "Over"
    // "Pick": a copy of the selected row on top; without a selection to read (the
    // command line), the top N is taken off and the N-th number from the top (1 the
    // top) is copied in its place, as one change.
    void pick();
    void clearStack();
    void negate();
    // Pushes copies of the operands the newest operator still done took off the stack.
    void pushLastOperands();

    // The data list's commands: "Retrieve" appends a copy of the whole stack; "Copy"
    // of the last value; "Delete" drops the last value; "Load" pushes the selected
    // value, or the last when none is selected.
    void retrieve();
    void copyLastValue();
    void deleteLastValue();
    void load();
    // The data list starts empty each time the Data window opens.
    void clearDataList();

    // Files of numbers (number_file.h): File > Open Stack..., Save Stack... and Save
    // Number... with the path the user chose, their reading and writing the work of a
    // command. Each refuses with its own message. Save Number saves the number at
    // `row`, or the top when `row` is none of the stack's.
    void openStack(const char* path);
    void saveStack(const char* path);
    void saveNumber(const char* path, int row);
    // Whether the stack has a number for Save Number; "Not enough arguments" when not.
    bool hasNumberToSave();

    // Digits the stack and the data list hold together, how many more they may take
    // beside them and the undo history, and how many once the history has given way.
    long long heldDigits() const;
    long long roomForDigits() const;
    long long roomWithoutHistory() const;
    // Makes room for `digits` more, a copy or a typed number joining either list: the
    // oldest changes of the undo history are forgotten as far as they must. Where even
    // that would take the lists beyond their budget, refuses with "Result too large"
    // and returns false.
    bool makeRoomFor(long long digits);
    // What `refusal` says of the room left, once the oldest changes of the undo history
    // have been forgotten as far as the work needs their room.
    const char* refusalMakingRoom(const std::function<const char*(long long room)>& refusal);

private:
    // Moves the arguments and then the values into an array grown by valueCount, and
    // records their joining as one change that undo takes back.
    void growWith(BigNumber* values, int valueCount);
    // A change of the stack for the undo history: the `taken` arguments on top moved
    // into it (their places left zero), and the change once made, kept.
    StackChange changeTakingTop(int taken);
    void recordChange(StackChange change);
    // Takes `change` back (or does it again), and its followers before (after) it.
    void exchangeTop(StackChange& change);
    void exchangeWithFollowers(StackChange& change, bool undoing);
    void carryOut(bool undoing);
    // Makes a move of the stack (its rows rendered first) and returns the move that
    // takes it back.
    StackMove makeMove(StackMove move);
    // A move the stack has `least` arguments for, recorded; else "Not enough arguments".
    void runMove(StackMove move, int least);
    // Pushes a copy of the argument at `row`, within the budget.
    void pushCopyOf(int row);
    // The top `dropped` arguments go into the undo history, as one change.
    void dropTop(int dropped);
    void pickFromTop();
    void keepWithinBudget();
    // A new array of `size` elements replaces dataValues, the values kept in front.
    void growDataTo(int size);
    void appendDataRows(int first, int added);
    const char* refusalOf(const Command& command, int precision, bool degrees);
    void runComputed(const Command& command);
    void refuse(const char* message);
    // Runs a computation through the view, or at once when it has no say.
    void computeThenCommit(const char* what, WorkContext& context, const std::function<void()>& compute,
                           const std::function<void()>& commit);
    void saveNumbers(const char* path, int first, int saved);
};
