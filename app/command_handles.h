#pragma once

#include "calculator/command_table.h"
#include "stack/window_services.h"

// The main window's handles of the calculator's commands: the button, the keyboard's
// command id (IDK_) and the menu item (IDM_) that run each; 0 where it has none.
struct CommandHandles {
    CommandId command;
    int buttonId;
    int keyId;
    int menuId;
};

// The calculator's command that a button, or a key or menu item, of the main window
// runs, by its id; null for the window's own commands (the settings, "Enter", "Data",
// the clipboard) and for any other id.
const CommandHandles* commandOfButton(int buttonId);
const CommandHandles* commandOfKey(int keyOrMenuId);

// Data thread: sends the request of a Data window button to the main thread; false
// when the control has none (Esc's IDCANCEL, the list box's notifications).
bool runDataDialogCommand(WindowHandle mainDialog, WindowHandle dataDialog, int controlId);
