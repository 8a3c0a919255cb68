// The keyboard's commands. Operators, generators and statistics run from a key first
// enter a number typed into "Argument" since it was last entered, as on stack
// calculators: 5 Return 3 and Num + leave 8.
#include "app/key_commands.h"

#include "resources/resource_ids.h"
#include "stack/argument_list.h"
#include "app/command_handles.h"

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
    {kKeyL, kControl, IDM_LN, "Ctrl+L", "ln"},
    {kKeyL, kControl | kShift, IDM_EXP, "Ctrl+Shift+L", "exp"},
    {kKeyG, kControl, IDM_LOG10, "Ctrl+G", "log10"},
    {kKeyG, kControl | kShift, IDM_EXP10, "Ctrl+Shift+G", "10^x"},
    {kKeyF5, kPlain, IDK_SUM, "F5", "Sum"},
    {kKeyF6, kPlain, IDK_AVERAGE, "F6", "Avg"},
    {kKeyF7, kPlain, IDK_STANDARD_DEVIATION, "F7", "stddev"},
    {kKeyF8, kPlain, IDK_DATA, "F8", "Data"},
    {kKeyReturn, kControl, IDK_COPY, "Ctrl+Return", "Copy"},
    {kKeyBackspace, kControl, IDK_DELETE, "Ctrl+Backspace", "Delete"},
    {kKeyF4, kPlain, IDM_SWAP, "F4", "Swap"},
    {kKeyDown, kControl, IDM_ROLL_DOWN, "Ctrl+Down", "Roll Down"},
    {kKeyUp, kControl, IDM_ROLL_UP, "Ctrl+Up", "Roll Up"},
    {kKeyF4, kShift, IDM_OVER, "Shift+F4", "Over"},
    {kKeyInsert, kPlain, IDM_PICK, "Insert", "Pick"},
    {kKeyO, kControl | kShift, IDM_LAST_OPERANDS, "Ctrl+Shift+O", "Last Operands"},
    {kKeyF9, kPlain, IDM_NEGATE, "F9", "Negate"},
    {kKeyDelete, kControl | kShift, IDM_CLEAR_STACK, "Ctrl+Shift+Del", "Clear Stack"},
    {kKeyZ, kControl, IDK_UNDO, "Ctrl+Z", "Undo"},
    {kKeyY, kControl, IDM_REDO, "Ctrl+Y", "Redo"},
    {kKeyC, kControl, IDK_COPY_NUMBER, "Ctrl+C", "Copy Number"},
    {kKeyV, kControl | kShift, IDM_PASTE_NUMBER, "Ctrl+Shift+V", "Paste Number"},
    // The Integer menu: the letter of a name, or the key of the inexact command it
    // makes whole, with Ctrl; GCD takes the D of divisor, since Ctrl+G is log10's, and
    // LCM is GCD's key with Shift, its partner. Prime Test has none: Ctrl+P is pi's,
    // Ctrl+T would stand for nothing on the menu.
    {kKeyM, kControl, IDM_MOD, "Ctrl+M", "Mod"},
    {kKeyPadDivide, kControl, IDM_INTEGER_QUOTIENT, "Ctrl+Num /", "Integer Quotient"},
    {kKeyD, kControl, IDM_GCD, "Ctrl+D", "GCD"},
    {kKeyD, kControl | kShift, IDM_LCM, "Ctrl+Shift+D", "LCM"},
    {kKeyF3, kControl, IDM_POWER_MOD, "Ctrl+F3", "Power Mod"},
    {kKeyF2, kControl | kShift, IDM_INTEGER_SQUARE_ROOT, "Ctrl+Shift+F2", "Integer Square Root"},
    // The Functions menu's trigonometric functions: Ctrl+Shift and a letter of the name,
    // since Ctrl+S stays free for files and Ctrl+C is Copy Number.
    {kKeyS, kControl | kShift, IDM_SINE, "Ctrl+Shift+S", "Sine"},
    {kKeyC, kControl | kShift, IDM_COSINE, "Ctrl+Shift+C", "Cosine"},
    {kKeyT, kControl | kShift, IDM_TANGENT, "Ctrl+Shift+T", "Tangent"},
};
const size_t kKeyBindingCount = sizeof kKeyBindings / sizeof kKeyBindings[0];
const KeyBinding kDefaultButtonKey = {kKeyReturn, kPlain, IDC_ENTER, "Return", "Enter"};

namespace {

// The window's own commands the keys run beside the calculator's (command_handles.h).
struct KeyCommand {
    int commandId;
    void (ArgumentList::*run)();
};

// Ctrl+C arrives here only when no edit field claims it (app/keyboard.cpp).
constexpr KeyCommand kWindowKeyCommands[] = {
    {IDK_DATA, &ArgumentList::openDataWindow},
    {IDK_COPY_NUMBER, &ArgumentList::copyNumber},
    {IDM_COPY_NUMBER, &ArgumentList::copyNumber},
    {IDM_PASTE_NUMBER, &ArgumentList::pasteNumber},
};

// Whether the command may go on: nothing typed, or the typed number entered. A text
// "Enter" refuses gets its "Invalid Number", and the command does not run.
bool enterTypedNumber(ArgumentList& list)
{
    if (!list.argumentEdited || fieldTextLength(list.mainDialog, IDC_ARGUMENT) == 0)
        return true;
    const int before = list.calculator.count;
    list.enterArgument();
    return list.calculator.count > before;
}

// The window's own command a key or menu item runs, or null.
void (ArgumentList::*windowKeyCommand(int commandId))()
{
    for (const KeyCommand& command : kWindowKeyCommands)
        if (command.commandId == commandId)
            return command.run;
    return nullptr;
}

}  // namespace

// The typed number and the command make one change, taken back at once. The
// calculator's computed commands and those that work on the stack's numbers as they do
// (Swap, Negate, ...) enter a typed number first; its other stack commands, like the
// window's own, do not. Ctrl+Z arrives here only when no edit field claims it.
bool runKeyCommand(ArgumentList& list, int commandId)
{
    const CommandHandles* handles = commandOfKey(commandId);
    void (ArgumentList::*windowCommand)() = windowKeyCommand(commandId);
    if (!handles && !windowCommand)
        return false;
    // The statistics are refused as their greyed buttons are: nothing entered, nothing run.
    if (handles && commandOf(handles->command).shape == CommandShape::Statistic && !list.dataWindow)
        return true;
    list.calculator.history.beginGroup();
    if (windowCommand)
        (list.*windowCommand)();
    else if (commandOf(handles->command).shape == CommandShape::Stack || enterTypedNumber(list))
        list.run(handles->command);
    list.calculator.history.endGroup();
    return true;
}
