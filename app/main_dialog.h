#pragma once

#include <windows.h>

// Dialog procedure of the main window (dialog 129). Its controller, the ArgumentList,
// lives in the window's user data from just after the window is created until the
// window closes; commands that arrive while it is absent are turned away.
INT_PTR CALLBACK mainDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A request of the Data thread (datawindow/data_requests.h), sent to the main window:
// wParam is the DataRequest, lParam the Data window. The result is nonzero when the
// request was carried out.
constexpr UINT kDataRequestMessage = WM_APP + 1;
