#pragma once

#include <cstddef>

class ArgumentList;

// The main window's keys: each runs a command id of the keyboard (IDK_) or of the Edit
// or Stack menu (IDM_), which runKeyCommand carries out. The program's accelerator
// table, Help > Keys and the tests all read this one table.

// Windows' virtual-key codes of the keys below.
enum VirtualKey : int {
    kKeyBackspace = 0x08,
    kKeyReturn = 0x0D,
    kKeyUp = 0x26,
    kKeyDown = 0x28,
    kKeyInsert = 0x2D,
    kKeyDelete = 0x2E,
    kKey1 = 0x31,
    kKeyC = 0x43,
    kKeyD = 0x44,
    kKeyE = 0x45,
    kKeyG = 0x47,
    kKeyL = 0x4C,
    kKeyM = 0x4D,
    kKeyO = 0x4F,
    kKeyP = 0x50,
    kKeyR = 0x52,
    kKeyS = 0x53,
    kKeyT = 0x54,
    kKeyV = 0x56,
    kKeyY = 0x59,
    kKeyZ = 0x5A,
    kKeyPadTimes = 0x6A,
    kKeyPadPlus = 0x6B,
    kKeyPadMinus = 0x6D,
    kKeyPadDivide = 0x6F,
    kKeyF2 = 0x71,
    kKeyF3 = 0x72,
    kKeyF4 = 0x73,
    kKeyF5 = 0x74,
    kKeyF6 = 0x75,
    kKeyF7 = 0x76,
    kKeyF8 = 0x77,
    kKeyF9 = 0x78,
};

// Held with the key.
enum KeyModifier : int { kPlain = 0, kControl = 1, kShift = 2 };

struct KeyBinding {
    int virtualKey;       // VirtualKey
    int modifiers;        // KeyModifier flags
    int commandId;        // IDK_ or IDM_
    const char* keys;     // as the menus and Help > Keys name them
    const char* command;  // what it runs, by its button or menu text
};

extern const KeyBinding kKeyBindings[];
extern const size_t kKeyBindingCount;
// Return presses the main window's default button, "Enter", through the dialog's own
// keyboard handling, which leaves it to a push button that has the focus: it is no key
// of the accelerator table. Help > Keys lists it first, then the table in its order.
extern const KeyBinding kDefaultButtonKey;

// A command of the keyboard, of the Edit menu or of the Stack menu, by its command id, on the main
// window's list; false when the id is none of them.
bool runKeyCommand(ArgumentList& list, int commandId);
