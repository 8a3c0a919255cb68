/*
 * Dispatches the four File menu ids. Each file command first asks for a path through the standard
 * boxes, then runs the matching ArgumentList member under a wait cursor, and skips it when the box
 * was cancelled.
 */
#include "app/file_menu.h"

#include <string>

#include "app/file_dialogs.h"
#include "app/kept_stack_win32.h"
#include "resources/resource_ids.h"
#include "stack/argument_list.h"
#include "stack/window_services.h"

namespace {

// A file of millions of digits takes a moment to read or write.
void runOnFile(ArgumentList& list, void (ArgumentList::*command)(const char*), const std::string& path)
{
    if (path.empty())
        return;  // the box was cancelled
    showWaitCursor();
    (list.*command)(path.c_str());
    showArrowCursor();
}

}  // namespace

bool runFileCommand(HWND window, ArgumentList& list, int id)
{
    switch (id) {
    case IDM_OPEN_STACK:
        runOnFile(list, &ArgumentList::openStack, askFileToOpen(window, "Open Stack"));
        return true;
    case IDM_SAVE_STACK:
        runOnFile(list, &ArgumentList::saveStack, askFileToSave(window, "Save Stack"));
        return true;
    case IDM_SAVE_NUMBER:
        // With nothing to save no box is shown, yet the id still counts as handled.
        if (list.hasNumberToSave())
            runOnFile(list, &ArgumentList::saveNumber, askFileToSave(window, "Save Number"));
        return true;
    case IDM_KEEP_STACK:
        toggleKeepingStack(window);
        return true;
    default:
        return false;
    }
}
