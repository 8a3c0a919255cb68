#pragma once

#include <windows.h>

// Dialog procedure of the About box (dialog 133): "OK" or the close box close it, Esc
// does not.
INT_PTR CALLBACK aboutDialogProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
