#pragma once

#include <windows.h>

#include <string>

// The progress window of a long command (dialog 140), owned by the main window: what
// is being computed, the time it has taken, a bar, and Cancel (Esc too). It appears
// only once the work has lasted kProgressDelay, so a quick command shows nothing.
class ProgressWindow {
public:
    static constexpr DWORD kProgressDelay = 500;  // ms

    ProgressWindow(HWND ownerWindow, const char* computed);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // Brings the window up to date after `elapsed` ms of work: makes it once the delay
    // has passed, then shows the time and the steps done. False while it is not shown.
    bool update(DWORD elapsed);
    // The keyboard handling of the window (Tab, Return, Esc) for a message of its own.
    bool handlesMessage(MSG& message);

private:
    HWND owner;
    HWND window;
    std::string what;
    DWORD shownSeconds;  // the elapsed time the window shows, in whole seconds
    long long stepsDone;  // the steps done when last looked at, -1 before
    DWORD stepsSeenAt;    // the elapsed ms when they were first seen done

    void create();
    void noteSteps(DWORD elapsed);
    void showSteps(DWORD elapsed);
};
