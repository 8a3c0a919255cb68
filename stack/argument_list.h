#pragma once

#include "number/big_number.h"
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
    long long dataListDigits;  // digits the Data window's list holds: its controller keeps the count

    explicit ArgumentList(WindowHandle mainDialog);
    virtual ~ArgumentList();
    ArgumentList(const ArgumentList&) = delete;
    ArgumentList& operator=(const ArgumentList&) = delete;

    // Grows the stack by one with value on top and appends its row.
    // "Last Argument" is left alone. Everything it needs is allocated before the stack
    // changes: should memory run out, it throws with the stack and its rows as they were.
    void push(BigNumber value);
    // An operator's result takes the place of the `taken` arguments on top (1 or 2):
    // their rows go, the result's row is appended and "Last Argument" shows it. The
    // rendering is made before anything changes, so should memory run out, it throws
    // with the stack, its rows and "Last Argument" as they were.
    void replaceTop(int taken, BigNumber result);
    // Digits the stack and the data list hold together, and how many more they may take.
    long long heldDigits() const;
    long long roomForDigits() const;
    // Whether `digits` more, a copy or a typed number joining either list, would take
    // them beyond their budget; if so, the main window shows "Result too large".
    bool refusesToHold(long long digits);
    // Renders every row anew with the current display settings.
    void refreshList();

    // The stack's own commands (stack_commands.cpp).
    void enterArgument();
    void deleteArgument();
    void copyArgument();
    void showSelectedArgument();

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
};
