// The window services on the Win32 API, ANSI entry points.
#include <windows.h>

#include "app/data_dialog.h"
#include "app/instance.h"
#include "app/main_dialog.h"
#include "app/row_batch.h"
#include "app/window_placement.h"
#include "datawindow/data_requests.h"
#include "datawindow/data_thread.h"
#include "resources/resource_ids.h"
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

void appendRowBatch(HWND dialog, const RowBatch& batch)
{
    holdListDrawing(dialog, batch.listId);
    for (int i = 0; i < batch.count; ++i)
        appendListRow(dialog, batch.listId, batch.texts[i]);
    releaseListDrawing(dialog, batch.listId);
}

void appendListRows(WindowHandle dialog, int listId, const char* const* texts, int count)
{
    RowBatch batch{listId, texts, count};
    if (GetWindowThreadProcessId(dialog, nullptr) == GetCurrentThreadId())
        appendRowBatch(dialog, batch);
    else
        SendMessageA(dialog, kAppendRowsMessage, 0, reinterpret_cast<LPARAM>(&batch));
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

std::string fieldText(WindowHandle dialog, int fieldId)
{
    HWND field = GetDlgItem(dialog, fieldId);
    std::string text(static_cast<size_t>(GetWindowTextLengthA(field)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(field, &text[0], static_cast<int>(text.size()))));
    return text;
}

void showError(WindowHandle owner, const char* message)
{
    MessageBoxA(owner, message, "Error!", MB_OK);
}

// The wait cursor holds until the mouse next moves: a long command computes on the
// work thread while this one goes on handling messages, and the WM_SETCURSOR of a move
// puts the window's own cursor back; its progress window then shows that it works.
void showWaitCursor()
{
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void showArrowCursor()
{
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void enableControl(WindowHandle dialog, int controlId, bool enabled)
{
    EnableWindow(GetDlgItem(dialog, controlId), enabled ? TRUE : FALSE);
}

void checkMenuItem(WindowHandle dialog, int itemId, bool checked)
{
    CheckMenuItem(GetMenu(dialog), static_cast<UINT>(itemId), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void bringToFront(WindowHandle window)
{
    SetForegroundWindow(window);
}

namespace {

// The Data thread, from its start until the main thread has seen it end. Only the
// main thread reads or writes it.
HANDLE dataThread = nullptr;

// Without news, the wait looks at the thread's messages again after this long.
constexpr DWORD kDataThreadPollInterval = 100;  // ms

DWORD WINAPI dataThreadEntry(void* mainDialog)
{
    return static_cast<DWORD>(dataThreadMain(static_cast<HWND>(mainDialog)));
}

// The Data thread may be waiting in a request it sent to the main window; waiting for
// it without handling that request would never end. So the requests sent meanwhile
// are carried out, and nothing else: posted messages stay for the loop.
void waitForDataThread()
{
    for (;;) {
        DWORD woken = MsgWaitForMultipleObjects(1, &dataThread, FALSE, kDataThreadPollInterval, QS_SENDMESSAGE);
        if (woken != WAIT_OBJECT_0 + 1 && woken != WAIT_TIMEOUT)
            break;
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    CloseHandle(dataThread);
    dataThread = nullptr;
}

}  // namespace

bool startDataThread(WindowHandle mainDialog)
{
    if (dataThread)
        waitForDataThread();
    dataThread = CreateThread(nullptr, 0, dataThreadEntry, mainDialog, 0, nullptr);
    return dataThread != nullptr;
}

void stopDataThread(WindowHandle dataDialog)
{
    if (!dataThread)
        return;
    if (dataDialog)
        PostMessageA(dataDialog, WM_CLOSE, 0, 0);
    waitForDataThread();
}

// The main window's handle goes with it, for the window to send its commands to.
// It comes up beside the main window rather than over its buttons.
WindowHandle createDataDialog(WindowHandle mainDialog)
{
    HWND dialog = CreateDialogParamA(g_instance, MAKEINTRESOURCEA(IDD_DATA), nullptr, dataDialogProc,
                                     reinterpret_cast<LPARAM>(mainDialog));
    if (dialog)
        placeBesideMainWindow(dialog, mainDialog);
    return dialog;
}

// As on the main thread, IsDialogMessageA alone delivers the messages and does the
// keyboard handling: Return for "Retrieve", Esc as IDCANCEL (ignored).
void runDataDialog(WindowHandle dataDialog)
{
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        IsDialogMessageA(dataDialog, &message);
}

void destroyDataDialog(WindowHandle dataDialog)
{
    DestroyWindow(dataDialog);
}

// While it waits, the Data thread handles the messages the main thread sends to its
// window (the rows of its list), so a request that adds rows cannot hold both threads.
bool sendDataRequest(WindowHandle mainDialog, DataRequest request, WindowHandle dataDialog)
{
    return SendMessageA(mainDialog, kDataRequestMessage, static_cast<WPARAM>(request),
                        reinterpret_cast<LPARAM>(dataDialog)) != 0;
}
