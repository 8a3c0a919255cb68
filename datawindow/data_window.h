#pragma once

#include "stack/window_services.h"

class ArgumentList;

// Controller of the Data window: it shows the calculator's data list, first entered
// first, in list box kDataListBox, one row per value. A row keeps the text it was
// given: later changes of the display settings do not render it anew.
//
// It lives on the main thread, which alone calls its operations (the Data thread sends
// its commands there), so the data list never changes while a command of either window
// reads it. While it lives, the calculator's data list shows in its window; the list
// starts empty each time the window opens and goes with it.
class DataWindow {
public:
    WindowHandle dataDialog;  // the Data window
    ArgumentList* owner;      // whose calculator holds the data list

    DataWindow(WindowHandle dataDialog, ArgumentList* owner);
    ~DataWindow();
    DataWindow(const DataWindow&) = delete;
    DataWindow& operator=(const DataWindow&) = delete;
};
