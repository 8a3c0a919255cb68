#pragma once

#include <windows.h>

// Rows for a list box of a window on another thread travel together in one message to
// the window (appendListRows), whose dialog procedure hands them to appendRowBatch; one
// message per row would cost a switch between the threads each.
struct RowBatch {
    int listId;
    const char* const* texts;
    int count;
};

constexpr UINT kAppendRowsMessage = WM_APP + 2;  // lParam: the RowBatch

// On the thread of the dialog: appends the rows, the list drawn once at the end.
void appendRowBatch(HWND dialog, const RowBatch& batch);
