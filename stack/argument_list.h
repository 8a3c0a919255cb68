#pragma once

#include <functional>

#include "number/big_number.h"
#include "stack/undo_history.h"
#include "stack/window_services.h"

class DataWindow;

// The digits that the first `count` numbers hold: what they take of the budget of
// digits the stack and the data list share (kMaxHeldDigits).
long long digitsOf(const BigNumber* numbers, int count);

// Controller of the main window. It owns the argument stack, bottom first, and keeps
// the "Argument List" box showing one row per argument in the same order: row i shows
// the rendering of arguments[i] as it was when the row was added or last refreshed.
// Commands that shrink the stack only lower count; the elements behind it stay in the
// array until the next push replaces the array.
class ArgumentList {
public:
    BigNumber* arguments;     // the stack, bottom first; at least count elements; owned
    int count;                // arguments on the stack
    WindowHandle mainDialog;  // the main window
    WindowHandle dataDialog;  // the Data window while it is open, else null
    DataWindow* dataWindow;   // the Data window's controller while it is open, else null
    bool dataWindowOpening;   // "Data" has started the Data thread, whose window has not attached yet
    long long maxHeldDigits;  // digits the stack and the data list may hold together: kMaxHeldDigits
    UndoHistory history;      // the changes of the stack "Undo" takes back and "Redo" does again
    bool argumentEdited;      // the "Argument" field's text has changed since it was last entered
    long long dataListDigits;  // digits the Data window's list holds: its controller keeps the count

    explicit ArgumentList(WindowHandle mainDialog);
    virtual ~ArgumentList();
    ArgumentList(const ArgumentList&) = delete;
    ArgumentList& operator=(const ArgumentList&) = delete;

    // Grows the stack by one with value on top and appends its row.
    // "Last Argument" is left alone. Everything it needs is allocated before the stack
    // changes: should memory run out, it throws with the stack and its rows as they were.
    void push(BigNumber value);
    // Grows the stack by `valueCount` at once, values[0] lowest and the last on top,
    // and appends their rows, drawn once: one step, however many. The values' digits
    // move onto the stack and they are left zero. Allocates everything before the
    // stack changes, as push does.
    void pushAll(BigNumber* values, int valueCount);
    // An operator's result takes the place of the `taken` arguments on top (1 or 2):
    // their rows go, the result's row is appended and "Last Argument" shows it. The
    // rendering is made before anything changes, so should memory run out, it throws
    // with the stack, its rows and "Last Argument" as they were.
    void replaceTop(int taken, BigNumber result);
    // Shows text in "Last Argument" as part of the change just made to the stack: taking
    // the change back shows what was there before.
    void showInLastArgument(const char* text);
    // Digits the stack and the data list hold together, how many more they may take
    // beside them and the undo history, and how many once the history has given way.
    long long heldDigits() const;
    long long roomForDigits() const;
    long long roomWithoutHistory() const;
    // Whether `digits` more, a copy or a typed number joining either list, would take
    // them beyond their budget; if so, the main window shows "Result too large".
    bool refusesToHold(long long digits);
    // Pushes the number a text spells, as "Enter" does: "Invalid Number" for text it
    // refuses, "Result too large" beyond the budget. Whether the number was pushed.
    bool pushNumberText(const char* text);
    // The selected row, else the top: the number Copy Number and Save Number take.
    int selectedOrTopRow() const;
    // A change of the stack for the undo history: the `taken` arguments on top moved
    // into it (their places left zero), and the change once made, kept.
    StackChange changeTakingTop(int taken);
    void recordChange(StackChange change);
    // What `refusal` says of the room left, once the oldest changes of the undo history
    // have been forgotten as far as the work needs their room.
    const char* refusalMakingRoom(const std::function<const char*(long long room)>& refusal);
    // Renders every row anew with the current display settings.
    void refreshList();

    // The stack's own commands (stack_commands.cpp).
    void enterArgument();
    void deleteArgument();
    void copyArgument();
    void showSelectedArgument();

    // "Undo" and "Redo": the last change of the stack taken back, or done again; the rows
    // and "Last Argument" go with it (undo_commands.cpp).
    void undo();
    void redo();

    // The clipboard (clipboard_commands.cpp). "Copy Number" puts every digit of the
    // selected argument (the top when none is selected) on it as text "Enter" accepts;
    // "Paste Number" pushes the number on it, refused as a typed one would be.
    void copyNumber();
    void pasteNumber();

    // A command of the keyboard or of the Edit menu (key_commands.h), by its command id;
    // false when the id is none of them.
    bool runKeyCommand(int commandId);

    // The settings of the main window (app/settings_commands.cpp).
    void readPrecision();
    void readDisplayDigits();
    void toggleScientific();

    // Operators: the result replaces their operands on top of the stack and is shown
    // in "Last Argument" (operator_commands.cpp).
    void applyPlus();
    void applyMinus();
    void applyTimes();
    void applyDivide();
    void applyPower();
    void applyRoot();
    void applySquare();
    void applySquareRoot();
    void applyFactorial();
    void applyReciprocal();

    // Generators: push a new value (generator_commands.cpp).
    void pushPi();
    void pushE();
    void pushRandom();

    // The Data window (datawindow/). All of these run on the main thread: the Data
    // thread's own requests reach them through the main window.
    void openDataWindow();
    DataWindow* attachDataWindow(WindowHandle dataDialog);
    void detachDataWindow();
    int getArguments(const BigNumber*& stack) const;  // the stack, bottom first; returns count
    // Once the main window has let go of this list: closes the Data window and returns
    // when its thread has ended.
    void endDataWindow();

    // Statistics of the Data window's values, pushed and shown in "Last Argument"
    // (datawindow/statistics_commands.cpp).
    void pushSum();
    void pushAverage();
    void pushStandardDeviation();

    // Files of numbers (file_commands.cpp): File > Open Stack..., Save Stack... and
    // Save Number... with the path the user chose. Each shows its own refusal.
    void openStack(const char* path);
    void saveStack(const char* path);
    // Save Number... saves the selected row, or, with none selected, the top of the
    // stack: the last result, where every command leaves its own. With the stack empty
    // it shows "Not enough arguments" and returns false, before any file is chosen.
    bool hasNumberToSave();
    void saveNumber(const char* path);

private:
    // Moves the arguments and then the values into an array grown by valueCount, and
    // records their joining as one change that undo takes back.
    void growWith(BigNumber* values, int valueCount);
};
