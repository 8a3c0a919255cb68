#pragma once

#include <windows.h>

// Dialog procedure of the Data window (dialog 135), on the Data thread. Its controller
// lives on the main thread, which carries out every command of the window; the window
// keeps the main window's handle (the creation parameter) in its user data, to send
// them there, and takes the rows the main thread sends back in one message
// (app/row_batch.h). Esc does not close it; Return presses "Retrieve", the default
// button.
INT_PTR CALLBACK dataDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
