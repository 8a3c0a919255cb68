#include "app/progress_window.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

#include "app/instance.h"
#include "resources/resource_ids.h"
#include "stack/computation.h"

namespace {

// The bar's range: steps done are shown in thousandths.
constexpr int kBarRange = 1000;
// With no known number of steps, the bar fills this fast and starts again.
constexpr DWORD kSweepTime = 2000;  // ms from empty to full

// Cancel asks once; the button then says the work is stopping.
void cancelFrom(HWND dialog)
{
    cancelComputation();
    SetDlgItemTextA(dialog, IDC_PROGRESS_CANCEL, "Stopping...");
    EnableWindow(GetDlgItem(dialog, IDC_PROGRESS_CANCEL), FALSE);
}

// Cancel, Esc (IDCANCEL) and the close box all cancel; the window itself goes when the
// work has ended.
INT_PTR CALLBACK progressDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDC_PROGRESS_CANCEL && LOWORD(wParam) != IDCANCEL)
            return FALSE;
        cancelFrom(dialog);
        return TRUE;
    case WM_CLOSE:
        cancelFrom(dialog);
        return TRUE;
    default:
        return FALSE;
    }
}

// Over the middle of the main window, where the user's eyes are.
void centreOver(HWND window, HWND owner)
{
    RECT outer;
    RECT inner;
    GetWindowRect(owner, &outer);
    GetWindowRect(window, &inner);
    const int x = (outer.left + outer.right - (inner.right - inner.left)) / 2;
    const int y = (outer.top + outer.bottom - (inner.bottom - inner.top)) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The close box, beside the window's own style: it sends the close that cancels.
void addCloseBox(HWND window)
{
    SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) | WS_SYSMENU);
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

ProgressWindow::ProgressWindow(HWND ownerWindow, const char* computed)
    : owner(ownerWindow), window(nullptr), what(computed), shownSeconds(0), stepsDone(-1), stepsSeenAt(0)
{
}

ProgressWindow::~ProgressWindow()
{
    if (window)
        DestroyWindow(window);
}

bool ProgressWindow::update(DWORD elapsed)
{
    noteSteps(elapsed);
    if (!window && elapsed >= kProgressDelay)
        create();
    if (!window)
        return false;
    const DWORD seconds = elapsed / 1000;
    if (seconds != shownSeconds) {
        shownSeconds = seconds;
        char text[48];
        std::snprintf(text, sizeof text, "Elapsed time: %lu:%02lu", static_cast<unsigned long>(seconds / 60),
                      static_cast<unsigned long>(seconds % 60));
        SetDlgItemTextA(window, IDC_PROGRESS_TIME, text);
    }
    showSteps(elapsed);
    return true;
}

bool ProgressWindow::handlesMessage(MSG& message)
{
    return window && IsDialogMessageA(window, &message);
}

// Should the window not come (no memory for it), the work goes on without it.
void ProgressWindow::create()
{
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    window = CreateDialogParamA(g_instance, MAKEINTRESOURCEA(IDD_PROGRESS), owner, progressDialogProc, 0);
    if (!window)
        return;
    const std::string label = "Sorvex is computing " + what + ".";
    SetDlgItemTextA(window, IDC_PROGRESS_WHAT, label.c_str());
    SetDlgItemTextA(window, IDC_PROGRESS_TIME, "Elapsed time: 0:00");
    SendDlgItemMessageA(window, IDC_PROGRESS_BAR, PBM_SETRANGE32, 0, kBarRange);
    addCloseBox(window);
    centreOver(window, owner);
    ShowWindow(window, SW_SHOW);
}

// When the steps done last changed: from the start of the work to then, they show how
// fast it goes.
void ProgressWindow::noteSteps(DWORD elapsed)
{
    const long long done = computationProgress().done();
    if (done != stepsDone) {
        stepsDone = done;
        stepsSeenAt = elapsed;
    }
}

// The steps the computation reports, or else a sweep that shows it is alive. A long
// step moves the bar on at the pace of the steps before it, but not past its own end,
// so the bar keeps in step with the time and never runs ahead of the work.
void ProgressWindow::showSteps(DWORD elapsed)
{
    const ProgressSink& progress = computationProgress();
    const long long total = progress.total();
    const long long stepEnd = progress.stepEnd();
    long long position = static_cast<long long>(elapsed % kSweepTime) * kBarRange / kSweepTime;
    if (total > 0) {
        long long reached = stepsDone;
        if (stepsDone > 0 && stepsSeenAt > 0)
            reached = std::max(stepsDone, std::min(stepEnd, stepsDone + stepsDone * static_cast<long long>(
                                                                              elapsed - stepsSeenAt) / stepsSeenAt));
        position = std::max(0LL, std::min(reached, total)) * kBarRange / total;
    }
    SendDlgItemMessageA(window, IDC_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}
