#pragma once

#include <windows.h>

// Moves a new window of the program beside the main window, on the main window's
// monitor, where it leaves the main window's command buttons in sight: to its right,
// its left, below or above it, whichever fits on the screen first; when none fits, as
// near to the right as the screen allows, beside the buttons.
void placeBesideMainWindow(HWND shown, HWND mainWindow);
