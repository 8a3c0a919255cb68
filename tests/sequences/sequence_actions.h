#pragma once

#include "sequences/typed_texts.h"
#include "stack/argument_list.h"

// Everything the user does in a sequence: the buttons, fields and lists of the main
// window, and those of the Data window.
enum class Action {
    // Main window: the stack's own commands.
    Enter,
    Delete,
    DeleteAll,  // "Delete" until the stack is empty, one step a press
    Copy,
    SelectRow,
    // Operators.
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    Root,
    Square,
    SquareRoot,
    Factorial,
    Reciprocal,
    // Generators.
    Pi,
    E,
    Random,
    // Statistics, and the Data window's opening.
    Sum,
    Average,
    StandardDeviation,
    Data,
    // Settings.
    Precision,
    Display,
    Scientific,
    // Data window.
    Retrieve,
    DataCopy,
    DataDelete,
    Load,
    SelectDataRow,
    CloseData,
};

struct ActionTraits {
    const char* name;
    int operands;                       // taken from the stack by an operator
    void (ArgumentList::*command)();    // of an operator, generator or statistic; else null
    int dataControl;                    // the Data window's button; else 0
    bool growsStack;                    // pushes a value when it succeeds
};

const ActionTraits& traitsOf(Action action);
bool isDataWindowAction(Action action);

// One action, drawn by its weight: mostly typing and the operators, now and then a
// setting or the Data window.
Action anyAction(SequenceRandom& random);
// The same, among the main window's actions only.
Action anyMainWindowAction(SequenceRandom& random);
