#pragma once

#include "number/big_number.h"
#include "stack/window_services.h"

class ArgumentList;

// Controller of the Data window: the data list, first entered first, which list box
// IDC_DATA_LIST shows one row per value. A row keeps the text it was given: later
// changes of the display settings do not render it anew.
//
// It lives on the main thread, which alone calls its operations (the Data thread sends
// its commands there), so the data list never changes while a command of either window
// reads it.
class DataWindow {
public:
    WindowHandle mainDialog;  // the main window
    WindowHandle dataDialog;  // the Data window
    BigNumber* values;        // the data list; at least valueCount elements; owned
    int valueCount;           // values in the data list; the entries behind it are stale
    ArgumentList* owner;      // whose stack "Retrieve" reads and "Load" pushes onto

    DataWindow(WindowHandle mainDialog, WindowHandle dataDialog, ArgumentList* owner);
    ~DataWindow();
    DataWindow(const DataWindow&) = delete;
    DataWindow& operator=(const DataWindow&) = delete;

    int getValues(const BigNumber*& list) const;  // the data list; returns valueCount

    // The Data window's commands.
    void retrieve();    // appends a copy of the whole stack, bottom first
    void copyLast();    // appends a copy of the last value, whatever row is selected
    void deleteLast();  // drops the last value
    void load();        // pushes the selected value, or the last when none is selected

private:
    // A new array of `count` elements replaces values, the values kept in front.
    void growTo(int count);
    // Tells the owner what the data list now holds, for the budget of digits the stack
    // and the data list share.
    void countHeldDigits();
};
