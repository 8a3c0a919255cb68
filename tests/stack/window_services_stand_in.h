#pragma once

#include <map>
#include <string>
#include <vector>

#include "stack/window_services.h"

// An in-memory main window that the stack's commands drive in place of Win32: the
// rows of each list box, the text of each field, the messages shown and the cursor.
struct StandInWindow {
    enum class Cursor { Arrow, Wait };

    std::map<int, std::vector<std::string>> rows;  // by list box id
    std::map<int, int> selectedRow;                // by list box id; absent means none
    std::map<int, bool> drawingHeld;               // by list box id
    std::map<int, std::string> fieldText;          // by field id
    std::map<int, bool> allTextSelected;           // by field id; cleared when the text is set
    std::vector<std::string> errors;               // every "Error!" message, in order
    Cursor cursor = Cursor::Arrow;
    int waitCursorsShown = 0;
    int misaddressedCalls = 0;  // services called with another window than this one
};

// The one stand-in window and its handle.
StandInWindow& standInWindow();
WindowHandle standInHandle();
void resetStandInWindow();
