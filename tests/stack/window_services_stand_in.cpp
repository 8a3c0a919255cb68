/*
 * Stands in for the window services with two in-memory StandInWindow objects, the main window and
 * the Data window. Every service resolves its handle through addressed. That sends the Data handle
 * to the Data window and any other handle to the main window, counting the call as misaddressed
 * unless it is the main handle. The list services run a window's one-shot whileNextSendWaits hook
 * after their change. runOnWorkThread runs each job on a real thread, bracketed by the window's
 * beforeComputing and whileComputing hooks. resetStandInWindow puts both windows back as new.
 */
#include "stack/window_services_stand_in.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "stack/computation.h"

namespace {

StandInWindow mainWindow;
StandInWindow dataWindow;
// Two distinct bytes give the two handles different addresses that no real window uses.
char handleTargets[2];  // give the stand-in windows addresses of their own

StandInWindow& addressed(WindowHandle dialog)
{
    if (dialog == standInDataHandle())
        return dataWindow;
    if (dialog != standInHandle())
        mainWindow.misaddressedCalls += 1;
    return mainWindow;
}

void runWhileSendWaits(StandInWindow& w)
{
    if (w.whileNextSendWaits) {
        // The hook is moved out and cleared before it runs. That way a list service it calls
        // cannot run it again, and it may set a new hook for the following call.
        std::function<void()> handling = std::move(w.whileNextSendWaits);
        w.whileNextSendWaits = nullptr;
        handling();
    }
}

}  // namespace

StandInWindow& standInWindow()
{
    return mainWindow;
}

WindowHandle standInHandle()
{
    return reinterpret_cast<WindowHandle>(&handleTargets[0]);
}

StandInWindow& standInDataWindow()
{
    return dataWindow;
}

WindowHandle standInDataHandle()
{
    return reinterpret_cast<WindowHandle>(&handleTargets[1]);
}

void resetStandInWindow()
{
    mainWindow = StandInWindow();
    dataWindow = StandInWindow();
}

void appendListRow(WindowHandle dialog, int listId, const char* text)
{
    StandInWindow& w = addressed(dialog);
    w.rows[listId].push_back(text);
    runWhileSendWaits(w);
}

void appendListRows(WindowHandle dialog, int listId, const char* const* texts, int count)
{
    StandInWindow& w = addressed(dialog);
    w.rows[listId].insert(w.rows[listId].end(), texts, texts + count);
    runWhileSendWaits(w);
}

void deleteListRow(WindowHandle dialog, int listId, int row)
{
    StandInWindow& w = addressed(dialog);
    std::vector<std::string>& rows = w.rows[listId];
    // The row index is not checked, so callers must pass a row that exists.
    rows.erase(rows.begin() + row);
    // As in a list box, the selection goes with its row and moves up with its followers.
    auto selected = w.selectedRow.find(listId);
    // Selecting row 3 and deleting row 1 leaves row 2 selected. Deleting row 3 itself leaves no
    // selection.
    if (selected != w.selectedRow.end() && selected->second == row)
        w.selectedRow.erase(selected);
    else if (selected != w.selectedRow.end() && selected->second > row)
        selected->second -= 1;
    runWhileSendWaits(w);
}

int selectedListRow(WindowHandle dialog, int listId)
{
    StandInWindow& w = addressed(dialog);
    auto selected = w.selectedRow.find(listId);
    // -1 means no row is selected, as the ArgumentList tests expect.
    int row = selected == w.selectedRow.end() ? -1 : selected->second;
    runWhileSendWaits(w);
    return row;
}

void holdListDrawing(WindowHandle dialog, int listId)
{
    // Holding and releasing drawing never trigger the whileNextSendWaits hook; only the list
    // services above do.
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
    // At most size-1 characters are copied, leaving room for the terminator. With size 4, "12345"
    // reads as "123". The size must be at least 1.
    size_t kept = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), kept);
    buffer[kept] = '\0';
}

void setFieldText(WindowHandle dialog, int fieldId, const char* text)
{
    StandInWindow& w = addressed(dialog);
    w.fieldText[fieldId] = text;
    // Setting the text drops any select-all, as the enter test relies on when it checks the
    // select-all after Enter.
    w.allTextSelected[fieldId] = false;
}

void selectAllFieldText(WindowHandle dialog, int fieldId)
{
    addressed(dialog).allTextSelected[fieldId] = true;
}

std::string fieldText(WindowHandle dialog, int fieldId)
{
    return addressed(dialog).fieldText[fieldId];
}

// One clipboard for the program, whatever the owner.
std::string clipboardText(WindowHandle owner)
{
    // Called only so that a foreign owner is counted as misaddressed. The clipboard always lives
    // on the main window.
    addressed(owner);
    return mainWindow.clipboard;
}

bool putTextOnClipboard(WindowHandle owner, const char* text, size_t length)
{
    addressed(owner);
    mainWindow.clipboard.assign(text, length);
    return true;
}

void showError(WindowHandle owner, const char* message)
{
    addressed(owner).errors.push_back(message);
}

// The cursor is the main thread's, whichever window a command works on.
void showWaitCursor()
{
    mainWindow.cursor = StandInWindow::Cursor::Wait;
    // Counts each time the wait cursor is shown, even when it is already showing.
    mainWindow.waitCursorsShown += 1;
}

void showArrowCursor()
{
    mainWindow.cursor = StandInWindow::Cursor::Arrow;
}

void enableControl(WindowHandle dialog, int controlId, bool enabled)
{
    StandInWindow& w = addressed(dialog);
    w.enabled[controlId] = enabled;
    // Records each switch in order, so tests can see repeated or undone switches that the enabled
    // map alone would hide.
    w.switches.emplace_back(controlId, enabled);
}

void checkMenuItem(WindowHandle dialog, int itemId, bool checked)
{
    addressed(dialog).checked[itemId] = checked;
}

void bringToFront(WindowHandle window)
{
    addressed(window).timesBroughtToFront += 1;
}

void runOnWorkThread(WindowHandle mainDialog, const char* what, const std::function<void()>& job)
{
    StandInWindow& w = addressed(mainDialog);
    w.computations.push_back(what);
    if (w.beforeComputing) {
        // A copy runs, so the hook survives even if it reassigns the window's own field while
        // running.
        const std::function<void()> first = w.beforeComputing;
        first();
    }
    // The job starts only after beforeComputing, so a cancel asked for there comes before any
    // work.
    std::thread worker(job);
    if (w.whileComputing) {
        const std::function<void()> meanwhile = w.whileComputing;
        meanwhile();
    }
    // Joining means every computation has ended before this service returns.
    worker.join();
}
