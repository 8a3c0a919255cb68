#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "e2e_checks.h"
#include "sorvex_window.h"

// The Data window: its controls, rows, and the waits that go with its own thread.
struct DataWindowView {
    HWND window = nullptr;

    HWND control(int id) const { return GetDlgItem(window, id); }
    std::vector<std::string> rows() const;
    void select(int row) const;
    int selectedRow() const;  // negative when no row is selected
    // Returns once the Data thread has handled every message posted to it so far.
    void flush() const;
};

bool statisticsEnabled(SorvexWindow& sorvex);   // "Sum", "Avg" and "stddev" all enabled
bool statisticsDisabled(SorvexWindow& sorvex);  // all three disabled

// Clicks "Data" and waits for the Data window.
DataWindowView openDataWindow(SorvexWindow& sorvex, Checks& check);
// Closes the Data window with its close box and waits until the main window has seen it go.
void closeDataWindow(SorvexWindow& sorvex, Checks& check, const DataWindowView& data);
