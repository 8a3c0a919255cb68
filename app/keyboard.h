#pragma once

#include <windows.h>

class ArgumentList;

// The main window's keyboard: its keys (app/key_commands.h), the Edit menu, Help >
// Keys, the row menu of the "Argument List" box, and the focus, which goes back to
// "Argument" with its text selected after every command, so that the next number can
// be typed at once.

// The message loop's key, run as the command of a key of the main window; true when it
// was one, and the message must go no further.
bool translateKey(HWND window, MSG& message);

// Main window's WM_COMMAND, before its table of controls: the "Argument" field's edits,
// the keyboard's and the Edit menu's commands, Help > Keys. True when handled here.
bool runKeyboardCommand(HWND window, ArgumentList* list, WPARAM wParam);
// After a command of the table: the focus back in "Argument" when a button ran it.
void returnFocusAfterButton(HWND window, WPARAM wParam);
// WM_CONTEXTMENU: the row menu of the "Argument List" box ("Copy Number"), for the
// row under the pointer. True when it was the box's.
bool showRowMenu(HWND window, ArgumentList* list, WPARAM wParam, LPARAM lParam);
