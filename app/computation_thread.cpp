// The work thread of a long command, and what the main thread does meanwhile: it keeps
// handling its windows' messages, turns their commands away (app/main_dialog.cpp) and
// shows the progress window once the work lasts.
#include <windows.h>

#include <vector>

#include "app/progress_window.h"
#include "stack/computation.h"

namespace {

// The engine's recursions (product trees, transforms, Newton passes) go deeper than
// the main thread's own would need; this leaves them ample room.
constexpr SIZE_T kWorkStackBytes = 16 * 1024 * 1024;

// How often the main thread looks at the work when no message comes.
constexpr DWORD kTick = 50;  // ms

// One thread computes every command, started with the first and waiting between
// them: under Wine a new thread for each would add milliseconds to every quick command.
// The events order the job's handing over and its end.
class WorkThread {
public:
    // Starts the job; false when no thread could be had.
    bool start(const std::function<void()>& work)
    {
        if (!thread && !startThread())
            return false;
        job = &work;
        ResetEvent(jobDone);
        SetEvent(jobReady);
        return true;
    }

    HANDLE doneEvent() const { return jobDone; }

private:
    HANDLE thread = nullptr;
    HANDLE jobReady = nullptr;  // auto-reset: one job per signal
    HANDLE jobDone = nullptr;
    const std::function<void()>* job = nullptr;

    bool startThread()
    {
        if (!jobReady)
            jobReady = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        if (!jobDone)
            jobDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (jobReady && jobDone)
            thread = CreateThread(nullptr, kWorkStackBytes, loop, this, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
        return thread != nullptr;
    }

    static DWORD WINAPI loop(void* self)
    {
        WorkThread& w = *static_cast<WorkThread*>(self);
        for (;;) {
            WaitForSingleObject(w.jobReady, INFINITE);
            (*w.job)();
            SetEvent(w.jobDone);
        }
    }
};

// Main thread only. The thread waits for work until the process ends.
WorkThread workThread;

// While the progress window is up, the main window's controls and menu are greyed, so
// the user sees that they do nothing; each gets back the state it had.
class HeldControls {
public:
    explicit HeldControls(HWND mainDialog) : dialog(mainDialog), focus(nullptr) {}
    ~HeldControls() { release(); }
    HeldControls(const HeldControls&) = delete;
    HeldControls& operator=(const HeldControls&) = delete;

    void hold()
    {
        if (!disabled.empty())
            return;
        focus = GetFocus();
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (IsWindowEnabled(child)) {
                disabled.push_back(child);
                EnableWindow(child, FALSE);
            }
        }
        switchMenu(MF_GRAYED);
    }

private:
    HWND dialog;
    HWND focus;
    std::vector<HWND> disabled;

    void release()
    {
        if (disabled.empty())
            return;
        for (HWND child : disabled)
            EnableWindow(child, TRUE);
        switchMenu(MF_ENABLED);
        if (focus && IsWindowEnabled(focus))
            SetFocus(focus);
    }

    void switchMenu(UINT state)
    {
        HMENU menu = GetMenu(dialog);
        for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i)
            EnableMenuItem(menu, static_cast<UINT>(i), MF_BYPOSITION | state);
        DrawMenuBar(dialog);
    }
};

// The messages that have come, as the main loop would handle them, and the few others
// the thread's windows may have. The quit message of a closing window ends this loop's
// wait as well: it is kept, and posted again once the work has stopped.
void handleMessages(HWND mainDialog, ProgressWindow& progress, bool& quitting, WPARAM& exitCode)
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quitting = true;
            exitCode = message.wParam;
            cancelComputation();
        } else if (!progress.handlesMessage(message) && !IsDialogMessageA(mainDialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

bool workGoesOn(DWORD woken)
{
    return woken == WAIT_TIMEOUT || woken == WAIT_OBJECT_0 + 1;
}

}  // namespace

// Should no thread start, the job runs here, as a command did before there was one.
void runOnWorkThread(WindowHandle mainDialog, const char* what, const std::function<void()>& job)
{
    if (!workThread.start(job)) {
        job();
        return;
    }
    HANDLE done = workThread.doneEvent();
    const DWORD start = GetTickCount();
    ProgressWindow progress(mainDialog, what);
    HeldControls controls(mainDialog);
    bool quitting = false;
    WPARAM exitCode = 0;
    DWORD woken;
    while (workGoesOn(woken = MsgWaitForMultipleObjectsEx(1, &done, kTick, QS_ALLINPUT, MWMO_INPUTAVAILABLE))) {
        handleMessages(mainDialog, progress, quitting, exitCode);
        if (progress.update(GetTickCount() - start))
            controls.hold();
    }
    // The job reads values on this thread's stack: should the wait fail, it still ends first.
    if (woken != WAIT_OBJECT_0)
        WaitForSingleObject(done, INFINITE);
    // A press of Cancel, Esc or the close box that came while the work was ending is
    // still taken: it was made while the progress window showed.
    handleMessages(mainDialog, progress, quitting, exitCode);
    if (quitting)
        PostQuitMessage(static_cast<int>(exitCode));
}
