#pragma once

#include <windows.h>

// Dialog procedure of the main window (dialog 129). Its controller, the ArgumentList,
// lives in the window's user data from just after the window is created until WM_CLOSE;
// commands that arrive while it is absent are turned away.
INT_PTR CALLBACK mainDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
