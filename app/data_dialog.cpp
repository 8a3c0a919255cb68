#include "app/data_dialog.h"

#include "app/command_handles.h"
#include "app/row_batch.h"
#include "datawindow/data_requests.h"

namespace {

HWND mainWindowOf(HWND dialog)
{
    return reinterpret_cast<HWND>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
}

}  // namespace

// The close box and Alt+F4 end the thread's loop; the thread then has the main thread
// detach the window and release its data list.
INT_PTR CALLBACK dataDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
        return TRUE;
    case WM_COMMAND:
        return runDataDialogCommand(mainWindowOf(dialog), dialog, LOWORD(wParam)) ? TRUE : FALSE;
    case WM_CLOSE:
        PostQuitMessage(0);
        return TRUE;
    case kAppendRowsMessage:
        appendRowBatch(dialog, *reinterpret_cast<const RowBatch*>(lParam));
        return TRUE;
    default:
        return FALSE;
    }
}
