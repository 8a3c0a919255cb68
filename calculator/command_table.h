#pragma once

#include <cstddef>

#include "number/big_number.h"

class Calculator;

// Every command of the calculator that a face runs by its name, once. The faces add
// their own handles beside these rows by CommandId: the main window its buttons, keys
// and menu items (app/command_handles.cpp).
enum class CommandId : int {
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
    Pi,
    E,
    Random,
    Sum,
    Average,
    StandardDeviation,
    Copy,
    Delete,
    Undo,
    Redo,
    Retrieve,
    CopyLastValue,
    DeleteLastValue,
    Load,
    Swap,
    RollDown,
    RollUp,
    Over,
    Pick,
    ClearStack,
    Negate,
    LastOperands,
    Modulo,
    IntegerQuotient,
    Gcd,
    Lcm,
    PowerModulo,
    PrimeTest,
    IntegerSquareRoot,
    Sine,
    Cosine,
    Tangent,
    Arcsine,
    Arccosine,
    Arctangent,
    GoldenRatio,
    Catalan,
    NaturalLog,
    CommonLog,
    Exponential,
    PowerOfTen,
    HyperbolicSine,
    HyperbolicCosine,
    HyperbolicTangent,
    Ln2,
    Ln10,
    EulerGamma,
};

// What a computed command reads: the operands it takes off the top of the stack
// (the deepest first: third, second, top), or the data list for a statistic, or nothing
// for a generator; and the precision and the unit of angles the command read from their
// settings when it started.
struct Operands {
    const BigNumber* values;
    int count;
    int precision;
    bool degrees = false;
};

// Where a computed command's operands come from and where its result goes.
enum class CommandShape : int {
    Stack,      // the stack's own commands: `run` does all
    // The stack's own commands that work on its numbers as an operator does (Swap,
    // Roll, Over, Pick, Negate, Last Operands): `run` does all, and a key that runs one
    // first enters the number typed, as it would for an operator.
    StackOperator,
    Generator,  // pushes a new value; "Last Argument" stays as it was
    Operator,   // its `taken` operands on top go, the result takes their place and is shown
    Statistic,  // reads the data list of at least two values; the result is pushed and shown
};

struct Command {
    CommandId id;
    const char* name;   // as the window's button or menu names it
    const char* token;  // as the command line names it
    CommandShape shape;
    int taken;  // operands an operator takes off the top: 1, 2 or 3
    // For the progress window: what is being computed. Null for a command too quick to
    // need one, which runs at once.
    const char* what;
    // Why the operands are refused (room: the digits the lists may still take), or
    // null; checked before any work starts. Undo keeps what the shape says: an
    // operator's operands move into the history, a pushed value is taken off again.
    const char* (*refusal)(Operands operands, long long room);
    BigNumber (*work)(Operands operands);  // off the main thread; changes no operand
    bool cleansDigitRuns;  // an inexact result's long runs of nines or zeros are rounded away
    void (Calculator::*run)();  // a stack command's own work
    // Where set: whether these operands give a correctly rounded result, which the
    // clean-up of digit runs never touches (x^y of a y that is not whole).
    bool (*correctlyRounds)(Operands operands) = nullptr;
};

extern const Command kCommands[];
extern const std::size_t kCommandCount;

// A second command-line token of a row, beside its own: "*" for "x", the sign shells,
// other calculators and scripts write.
struct TokenAlias {
    const char* token;
    CommandId id;
};

extern const TokenAlias kTokenAliases[];
extern const std::size_t kTokenAliasCount;

// The row of `id`.
const Command& commandOf(CommandId id);
// The row a command-line token names, its own or an alias, or null.
const Command* commandOfToken(const char* token);
