#include "stack/window_services_stand_in.h"

#include <algorithm>
#include <cstring>

namespace {

StandInWindow window;
char handleTarget;  // gives the stand-in window an address of its own

StandInWindow& addressed(WindowHandle dialog)
{
    if (dialog != standInHandle())
        window.misaddressedCalls += 1;
    return window;
}

}  // namespace

StandInWindow& standInWindow()
{
    return window;
}

WindowHandle standInHandle()
{
    return reinterpret_cast<WindowHandle>(&handleTarget);
}

void resetStandInWindow()
{
    window = StandInWindow();
}

void appendListRow(WindowHandle dialog, int listId, const char* text)
{
    addressed(dialog).rows[listId].push_back(text);
}

void deleteListRow(WindowHandle dialog, int listId, int row)
{
    std::vector<std::string>& rows = addressed(dialog).rows[listId];
    rows.erase(rows.begin() + row);
    // As in a list box, the selection goes with its row and moves up with its followers.
    auto selected = window.selectedRow.find(listId);
    if (selected == window.selectedRow.end() || selected->second < row)
        return;
    if (selected->second == row)
        window.selectedRow.erase(selected);
    else
        selected->second -= 1;
}

int selectedListRow(WindowHandle dialog, int listId)
{
    StandInWindow& w = addressed(dialog);
    auto selected = w.selectedRow.find(listId);
    return selected == w.selectedRow.end() ? -1 : selected->second;
}

void holdListDrawing(WindowHandle dialog, int listId)
{
    addressed(dialog).drawingHeld[listId] = true;
}

void releaseListDrawing(WindowHandle dialog, int listId)
{
    addressed(dialog).drawingHeld[listId] = false;
}

int fieldTextLength(WindowHandle dialog, int fieldId)
{
    return static_cast<int>(addressed(dialog).fieldText[fieldId].size());
}

void readFieldText(WindowHandle dialog, int fieldId, char* buffer, int size)
{
    const std::string& text = addressed(dialog).fieldText[fieldId];
    size_t kept = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), kept);
    buffer[kept] = '\0';
}

void setFieldText(WindowHandle dialog, int fieldId, const char* text)
{
    StandInWindow& w = addressed(dialog);
    w.fieldText[fieldId] = text;
    w.allTextSelected[fieldId] = false;
}

void selectAllFieldText(WindowHandle dialog, int fieldId)
{
    addressed(dialog).allTextSelected[fieldId] = true;
}

void showError(WindowHandle owner, const char* message)
{
    addressed(owner).errors.push_back(message);
}

void showWaitCursor()
{
    window.cursor = StandInWindow::Cursor::Wait;
    window.waitCursorsShown += 1;
}

void showArrowCursor()
{
    window.cursor = StandInWindow::Cursor::Arrow;
}
