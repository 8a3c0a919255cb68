#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "stack/window_services.h"

class ArgumentList;

// An in-memory window that the commands drive in place of Win32: the rows of each list
// box, the text of each field, the messages shown and the cursor. There are two, the
// main window and the Data window, each with a handle of its own.
struct StandInWindow {
    enum class Cursor { Arrow, Wait };

    std::map<int, std::vector<std::string>> rows;  // by list box id
    std::map<int, int> selectedRow;                // by list box id; absent means none
    std::map<int, bool> drawingHeld;               // by list box id
    std::map<int, std::string> fieldText;          // by field id
    std::map<int, bool> allTextSelected;           // by field id; cleared when the text is set
    std::map<int, bool> enabled;                   // by control id; absent means as made
    std::map<int, bool> checked;                   // menu items by id; absent means unticked
    std::vector<std::pair<int, bool>> switches;    // every enableControl, in order
    std::vector<std::string> errors;               // every "Error!" message, in order
    Cursor cursor = Cursor::Arrow;
    int waitCursorsShown = 0;
    int timesBroughtToFront = 0;
    std::string clipboard;  // main window only: the clipboard's text, whichever window it was put there for
    int misaddressedCalls = 0;  // main window only: services called with another window than these two
    // Runs once, when the next list service addressed to this window has done its work
    // and before it returns: what the calling thread would handle while it waited for
    // the window's own thread to answer.
    std::function<void()> whileNextSendWaits;
    // Main window only: its controller, which the Data thread's requests reach; null
    // once the window has let go of it.
    ArgumentList* controller = nullptr;
    // Main window only: what each computation said it computes, in order. Each runs on
    // a thread of its own; meanwhile the main thread runs whileComputing, if set (what
    // the user does while the work goes on), and then waits for it to end.
    // beforeComputing, if set, runs first, before the thread starts: a cancel asked for
    // then stops the work before any of it is done.
    std::vector<std::string> computations;
    std::function<void()> beforeComputing;
    std::function<void()> whileComputing;
};

// The main window and its handle.
StandInWindow& standInWindow();
WindowHandle standInHandle();
// The Data window and its handle.
StandInWindow& standInDataWindow();
WindowHandle standInDataHandle();
// Both windows as new.
void resetStandInWindow();
