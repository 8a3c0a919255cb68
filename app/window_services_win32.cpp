// The window services on the Win32 API, ANSI entry points.
#include <windows.h>

#include "stack/window_services.h"

void appendListRow(WindowHandle dialog, int listId, const char* text)
{
    SendDlgItemMessageA(dialog, listId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void deleteListRow(WindowHandle dialog, int listId, int row)
{
    SendDlgItemMessageA(dialog, listId, LB_DELETESTRING, row, 0);
}

int selectedListRow(WindowHandle dialog, int listId)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, listId, LB_GETCURSEL, 0, 0));
}

void holdListDrawing(WindowHandle dialog, int listId)
{
    SendDlgItemMessageA(dialog, listId, WM_SETREDRAW, FALSE, 0);
}

// Turning drawing back on does not repaint by itself.
void releaseListDrawing(WindowHandle dialog, int listId)
{
    HWND list = GetDlgItem(dialog, listId);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

int fieldTextLength(WindowHandle dialog, int fieldId)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, fieldId, EM_LINELENGTH, 0, 0));
}

void readFieldText(WindowHandle dialog, int fieldId, char* buffer, int size)
{
    GetDlgItemTextA(dialog, fieldId, buffer, size);
}

void setFieldText(WindowHandle dialog, int fieldId, const char* text)
{
    SetDlgItemTextA(dialog, fieldId, text);
}

void selectAllFieldText(WindowHandle dialog, int fieldId)
{
    SendDlgItemMessageA(dialog, fieldId, EM_SETSEL, 0, -1);
}

void showError(WindowHandle owner, const char* message)
{
    MessageBoxA(owner, message, "Error!", MB_OK);
}

// The command runs on the window's own thread and handles no message until it ends,
// so no WM_SETCURSOR comes to put the arrow back meanwhile.
void showWaitCursor()
{
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void showArrowCursor()
{
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}
