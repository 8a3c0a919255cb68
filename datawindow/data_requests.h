#pragma once

#include "stack/window_services.h"

class ArgumentList;

// What the Data thread asks of the main thread. The stack, the main list, the data
// list and the Data window's state in the ArgumentList are changed by the main thread
// alone; the Data thread sends each of its window's commands there and waits until it
// has been carried out (sendDataRequest), so no command of either window runs while
// another changes what it reads, and nothing needs a lock.
enum class DataRequest : int {
    Attach = 1,  // the Data window exists: attachDataWindow
    Retrieve,
    CopyLast,
    DeleteLast,
    Load,
    Detach,  // the Data window has closed, or could not be made: detachDataWindow
};

// Main thread: carries out a request of the Data thread on the main window's list.
// A null list (the main window is closing) turns every request away: false.
bool runDataRequest(ArgumentList* list, DataRequest request, WindowHandle dataDialog);
