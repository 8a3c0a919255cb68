#pragma once

#include <windows.h>

class ArgumentList;

// The stack kept between runs (stack/kept_stack.h) in the user's application data
// folder, "%APPDATA%\Sorvex", or in the folder SORVEX_STATE_DIR names when it is set
// (tests and end-to-end runs keep theirs apart so).

// At start-up, once the settings are set: pushes the kept stack when keeping is on,
// and shows the choice on File > Keep Stack Between Runs.
void restoreKeptStack(HWND window, ArgumentList& list);
// File > Keep Stack Between Runs: turns keeping on or off and stores the choice.
void toggleKeepingStack(HWND window);
// At exit, and when Windows ends the session: keeps the stack when keeping is on (a
// box says when it could not).
void keepStackAtExit(HWND window, const ArgumentList& list);
