#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

constexpr DWORD kWaitTimeout = 30000;  // ms for a change the program makes on its own
constexpr DWORD kExitTimeout = 30000;  // ms for the process to end

// What an "Error!" box showed: empty when none came.
struct ErrorBox {
    std::string text;
    std::vector<std::string> buttons;  // texts of its visible buttons
};

struct ClickThread;

// A running Sorvex.exe and its main window, driven from this process the way a user
// would: text set and typed into fields, buttons clicked, keys pressed, rows read.
// Every wait polls with a deadline; nothing relies on a fixed pause.
class SorvexWindow {
public:
    SorvexWindow();   // starts Sorvex.exe from this program's folder and waits for its window
    ~SorvexWindow();  // ends the process if it still runs, unless detached
    SorvexWindow(const SorvexWindow&) = delete;
    SorvexWindow& operator=(const SorvexWindow&) = delete;

    void detach() { detached = true; }  // leaves the program running at the end
    HWND window() const { return main; }
    HWND control(int id) const;
    double startSeconds() const { return secondsToWindow; }

    // Text of a window or control, read as wide characters (they cross processes intact).
    static std::string textOf(HWND window);
    std::string text(int id) const { return textOf(control(id)); }
    void setText(int id, const std::string& text);
    std::vector<std::string> rows() const { return rowsOf(control(1001)); }
    static std::vector<std::string> rowsOf(HWND list);
    static std::string rowOf(HWND list, int index);

    // Posts the characters to a field as typed keys and waits until they have arrived.
    void type(int id, const std::string& characters);
    // Puts the text on the clipboard and pastes it over the field's whole text, as a
    // user would with Ctrl+A and Ctrl+V.
    void paste(int id, const std::string& text);
    // Posts a key press to a control; IsDialogMessage of the target's loop handles it.
    void pressKey(int id, int virtualKey);
    // Brings the main window in front and presses a key on the keyboard with the
    // modifier keys (VK_CONTROL, VK_SHIFT) held, as the user does: it reaches the
    // control that has the focus, through the program's keys. Not waited for: the
    // keyboard's input is handled after the messages posted before it.
    void pressKeys(const std::vector<WORD>& held, WORD key);
    // Types digits on the keyboard, into the control that has the focus.
    void typeOnKeyboard(const std::string& digits);
    // The control of the main window's thread that has the focus, or null.
    HWND focusedControl() const;

    // The clipboard's text, "(none)" when it holds none; text put on it.
    static std::string clipboardText();
    static void putOnClipboard(const std::string& text);
    // Clicks a button. Returns what the "Error!" box owned by the main window that the
    // click brought up showed, after closing it with its OK button.
    ErrorBox click(int id) { return click(control(id)); }
    ErrorBox click(HWND button);
    // Posts a menu command (not waited for).
    void postMenuCommand(int id);
    // Clicks a row of the "Argument List" box.
    void clickRow(int row);
    // Returns once every message posted to the program so far has been handled.
    void flush();

    // The process's exit code once it has ended, or -1 when it has not within the time.
    int waitForExit(DWORD timeoutMilliseconds);

    // A window of the program of the given caption owned by the main window, or null.
    HWND ownedWindow(const char* caption) const;
    // A visible window of the program of the given caption, whatever its owner, or null;
    // and how many there are.
    HWND anyWindow(const char* caption) const;
    int windowCount(const char* caption) const;

    // Polls until the condition holds; false when the time ran out first.
    static bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds);
    // Asks for the window to come to the front until it is there: a window of
    // the program that activates itself meanwhile (the Data window after a
    // command) can take the front back from a single request.
    static bool bringToFront(HWND window);

private:
    ClickThread* takeClickThread();
    void returnClickThread(ClickThread* clicker);

    PROCESS_INFORMATION process{};
    HWND main = nullptr;
    double secondsToWindow = 0;
    unsigned flushMarker = 0;
    bool detached = false;
    // Threads that send the clicks; several driver threads may click at once.
    std::vector<ClickThread*> clickThreads;      // every one started
    std::vector<ClickThread*> idleClickThreads;  // those free for the next click
    SRWLOCK clickThreadsLock = SRWLOCK_INIT;
};

ErrorBox readErrorBox(HWND box);

// Types a number into "Argument" and clicks "Enter"; the message of a refusal, if any.
std::string enter(SorvexWindow& sorvex, const std::string& text);
// Enters each of the texts in turn.
void enterAll(SorvexWindow& sorvex, const std::vector<std::string>& texts);
// Deletes every row.
void clearStack(SorvexWindow& sorvex);
// Waits for an "Error!" box, reads it and closes it with OK; empty when none came.
ErrorBox awaitErrorBox(SorvexWindow& sorvex);

// Timings, printed by the scenarios and never asserted: how long `work` took, and a
// command sent to a window as WM_COMMAND, returning once it has been carried out (the
// driver's click and its polling left out); the median of a few runs.
double secondsOf(const std::function<void()>& work);
double secondsOfCommand(HWND window, int id);
double median(std::vector<double> seconds);
