// The keyboard's commands. Operators, generators and statistics run from a key first
// enter a number typed into "Argument" since it was last entered, as on stack
// calculators: 5 Return 3 and Num + leave 8.
#include "stack/key_commands.h"

#include "resources/resource_ids.h"
#include "stack/argument_list.h"

const KeyBinding kKeyBindings[] = {
    {kKeyPadPlus, kPlain, IDK_PLUS, "Num +", "+"},
    {kKeyPadMinus, kPlain, IDK_MINUS, "Num -", "-"},
    {kKeyPadTimes, kPlain, IDK_TIMES, "Num *", "x"},
    {kKeyPadDivide, kPlain, IDK_DIVIDE, "Num /", "/"},
    {kKeyF2, kPlain, IDK_SQUARE, "F2", "x^2"},
    {kKeyF2, kShift, IDK_SQUARE_ROOT, "Shift+F2", "x^(1/2)"},
    {kKeyF3, kPlain, IDK_POWER, "F3", "x^y"},
    {kKeyF3, kShift, IDK_ROOT, "Shift+F3", "x^(1/y)"},
    {kKey1, kControl | kShift, IDK_FACTORIAL, "Ctrl+Shift+1", "n!"},
    {kKey1, kControl, IDK_RECIPROCAL, "Ctrl+1", "1/n"},
    {kKeyP, kControl, IDK_PI, "Ctrl+P", "pi"},
    {kKeyE, kControl, IDK_E, "Ctrl+E", "e"},
    {kKeyR, kControl, IDK_RANDOM, "Ctrl+R", "Rand"},
    {kKeyF5, kPlain, IDK_SUM, "F5", "Sum"},
    {kKeyF6, kPlain, IDK_AVERAGE, "F6", "Avg"},
    {kKeyF7, kPlain, IDK_STANDARD_DEVIATION, "F7", "stddev"},
    {kKeyF8, kPlain, IDK_DATA, "F8", "Data"},
    {kKeyReturn, kControl, IDK_COPY, "Ctrl+Return", "Copy"},
    {kKeyBackspace, kControl, IDK_DELETE, "Ctrl+Backspace", "Delete"},
    {kKeyZ, kControl, IDK_UNDO, "Ctrl+Z", "Undo"},
    {kKeyY, kControl, IDM_REDO, "Ctrl+Y", "Redo"},
    {kKeyC, kControl, IDK_COPY_NUMBER, "Ctrl+C", "Copy Number"},
    {kKeyV, kControl | kShift, IDM_PASTE_NUMBER, "Ctrl+Shift+V", "Paste Number"},
};
const size_t kKeyBindingCount = sizeof kKeyBindings / sizeof kKeyBindings[0];
const KeyBinding kDefaultButtonKey = {kKeyReturn, kPlain, IDC_ENTER, "Return", "Enter"};

namespace {

struct KeyCommand {
    int commandId;
    void (ArgumentList::*run)();
    bool entersTypedNumber;  // a number typed since the last "Enter" is entered first
    bool needsDataWindow;    // its button is greyed while the Data window is closed
};

// Ctrl+Z and Ctrl+C arrive here only when no edit field claims them (app/keyboard.cpp).
constexpr KeyCommand kKeyCommands[] = {
    {IDK_PLUS, &ArgumentList::applyPlus, true, false},
    {IDK_MINUS, &ArgumentList::applyMinus, true, false},
    {IDK_TIMES, &ArgumentList::applyTimes, true, false},
    {IDK_DIVIDE, &ArgumentList::applyDivide, true, false},
    {IDK_POWER, &ArgumentList::applyPower, true, false},
    {IDK_ROOT, &ArgumentList::applyRoot, true, false},
    {IDK_SQUARE, &ArgumentList::applySquare, true, false},
    {IDK_SQUARE_ROOT, &ArgumentList::applySquareRoot, true, false},
    {IDK_FACTORIAL, &ArgumentList::applyFactorial, true, false},
    {IDK_RECIPROCAL, &ArgumentList::applyReciprocal, true, false},
    {IDK_PI, &ArgumentList::pushPi, true, false},
    {IDK_E, &ArgumentList::pushE, true, false},
    {IDK_RANDOM, &ArgumentList::pushRandom, true, false},
    {IDK_SUM, &ArgumentList::pushSum, true, true},
    {IDK_AVERAGE, &ArgumentList::pushAverage, true, true},
    {IDK_STANDARD_DEVIATION, &ArgumentList::pushStandardDeviation, true, true},
    {IDK_DATA, &ArgumentList::openDataWindow, false, false},
    {IDK_COPY, &ArgumentList::copyArgument, false, false},
    {IDK_DELETE, &ArgumentList::deleteArgument, false, false},
    {IDK_UNDO, &ArgumentList::undo, false, false},
    {IDM_UNDO, &ArgumentList::undo, false, false},
    {IDM_REDO, &ArgumentList::redo, false, false},
    {IDK_COPY_NUMBER, &ArgumentList::copyNumber, false, false},
    {IDM_COPY_NUMBER, &ArgumentList::copyNumber, false, false},
    {IDM_PASTE_NUMBER, &ArgumentList::pasteNumber, false, false},
};

// Whether the command may go on: nothing typed, or the typed number entered. A text
// "Enter" refuses gets its "Invalid Number", and the command does not run.
bool enterTypedNumber(ArgumentList& list)
{
    if (!list.argumentEdited || fieldTextLength(list.mainDialog, IDC_ARGUMENT) == 0)
        return true;
    const int before = list.count;
    list.enterArgument();
    return list.count > before;
}

}  // namespace

// The typed number and the command make one change, taken back at once.
bool ArgumentList::runKeyCommand(int commandId)
{
    for (const KeyCommand& command : kKeyCommands) {
        if (command.commandId != commandId)
            continue;
        if (command.needsDataWindow && !dataWindow)
            return true;  // refused as its greyed button is: nothing entered, nothing run
        history.beginGroup();
        if (!command.entersTypedNumber || enterTypedNumber(*this))
            (this->*command.run)();
        history.endGroup();
        return true;
    }
    return false;
}
