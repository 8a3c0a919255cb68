/*
 * Ends the box with 1 on OK and 0 on WM_CLOSE; every other command returns FALSE and is left to
 * the dialog manager.
 */
#include "app/about_dialog.h"

INT_PTR CALLBACK aboutDialogProc(HWND box, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK)
            return FALSE;
        EndDialog(box, 1);
        return TRUE;
    case WM_CLOSE:
        EndDialog(box, 0);
        return FALSE;
    default:
        return FALSE;
    }
}
