#pragma once

#include "calculator/calculator.h"
#include "calculator/command_table.h"
#include "stack/window_services.h"

class DataWindow;

// Controller of the main window: the face of the calculator it owns. It keeps the
// "Argument List" box showing one row per argument, bottom first (row i shows the
// rendering of calculator.arguments[i] as it was when the row was added or last
// refreshed), shows "Last Argument", and runs the calculator's commands, the long
// ones off the main thread (stack/computation.h).
class ArgumentList {
public:
    Calculator calculator;    // the stack, the undo history and the data list
    WindowHandle mainDialog;  // the main window
    WindowHandle dataDialog;  // the Data window while it is open, else null
    DataWindow* dataWindow;   // the Data window's controller while it is open, else null
    bool dataWindowOpening;   // "Data" has started the Data thread, whose window has not attached yet
    bool argumentEdited;      // the "Argument" field's text has changed since it was last entered

    explicit ArgumentList(WindowHandle mainDialog);
    virtual ~ArgumentList();
    ArgumentList(const ArgumentList&) = delete;
    ArgumentList& operator=(const ArgumentList&) = delete;

    // A command of the table, with the wait cursor while a long one works. The
    // statistics run only while the Data window is open: a press still on its way
    // when it closed does nothing.
    void run(CommandId id);
    // The selected row, else the top: the number Copy Number and Save Number take.
    int selectedOrTopRow() const;
    // Renders every row anew with the current display settings.
    void refreshList();

    // The stack's own commands (stack_commands.cpp).
    void enterArgument();
    void deleteArgument() { run(CommandId::Delete); }
    void copyArgument() { run(CommandId::Copy); }
    void showSelectedArgument();

    // "Undo" and "Redo": the last change of the stack taken back, or done again; the rows
    // and "Last Argument" go with it.
    void undo() { run(CommandId::Undo); }
    void redo() { run(CommandId::Redo); }

    // The clipboard (clipboard_commands.cpp). "Copy Number" puts every digit of the
    // selected argument (the top when none is selected) on it as text "Enter" accepts;
    // "Paste Number" pushes the number on it, refused as a typed one would be.
    void copyNumber();
    void pasteNumber();

    // The settings of the main window (app/settings_commands.cpp).
    void readPrecision();
    void readDisplayDigits();
    void toggleScientific();
    void toggleDegrees();

    // Operators: the result replaces their operands on top of the stack and is shown
    // in "Last Argument".
    void applyPlus() { run(CommandId::Plus); }
    void applyMinus() { run(CommandId::Minus); }
    void applyTimes() { run(CommandId::Times); }
    void applyDivide() { run(CommandId::Divide); }
    void applyPower() { run(CommandId::Power); }
    void applyRoot() { run(CommandId::Root); }
    void applySquare() { run(CommandId::Square); }
    void applySquareRoot() { run(CommandId::SquareRoot); }
    void applyFactorial() { run(CommandId::Factorial); }
    void applyReciprocal() { run(CommandId::Reciprocal); }

    // Generators: push a new value; "Last Argument" stays as it was.
    void pushPi() { run(CommandId::Pi); }
    void pushE() { run(CommandId::E); }
    void pushRandom() { run(CommandId::Random); }

    // Statistics of the Data window's values, pushed and shown in "Last Argument".
    void pushSum() { run(CommandId::Sum); }
    void pushAverage() { run(CommandId::Average); }
    void pushStandardDeviation() { run(CommandId::StandardDeviation); }

    // The Data window (datawindow/). All of these run on the main thread: the Data
    // thread's own requests reach them through the main window.
    void openDataWindow();
    DataWindow* attachDataWindow(WindowHandle dataDialog);
    void detachDataWindow();
    // Once the main window has let go of this list: closes the Data window and returns
    // when its thread has ended.
    void endDataWindow();

    // Files of numbers: File > Open Stack..., Save Stack... and Save Number... with the
    // path the user chose. Each shows its own refusal.
    void openStack(const char* path) { calculator.openStack(path); }
    void saveStack(const char* path) { calculator.saveStack(path); }
    // Save Number... saves the selected row, or, with none selected, the top of the
    // stack: the last result, where every command leaves its own. With the stack empty
    // it shows "Not enough arguments" and returns false, before any file is chosen.
    bool hasNumberToSave() { return calculator.hasNumberToSave(); }
    void saveNumber(const char* path) { calculator.saveNumber(path, selectedOrTopRow()); }
};
