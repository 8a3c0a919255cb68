/*
 * Drives the Data window of a running Sorvex from the test process. Its rows are read and selected
 * through the window's list control. A flush waits on the Data window's own thread by posting a
 * marker and polling until that marker takes effect. openDataWindow clicks Data and polls for the
 * window. closeDataWindow posts a close and waits until the window is gone and the main window's
 * statistics controls are disabled. It needs a view that openDataWindow has filled in.
 */
#include "data_window_view.h"

#include <stdexcept>

#include "resources/resource_ids.h"

std::vector<std::string> DataWindowView::rows() const
{
    return SorvexWindow::rowsOf(control(IDC_DATA_LIST));
}

void DataWindowView::select(int row) const
{
    // Sent, not posted, so the new selection is in place when this returns.
    SendMessageW(control(IDC_DATA_LIST), LB_SETCURSEL, row, 0);
}

int DataWindowView::selectedRow() const
{
    // With nothing selected, LB_GETCURSEL gives LB_ERR, which is -1.
    return static_cast<int>(SendMessageW(control(IDC_DATA_LIST), LB_GETCURSEL, 0, 0));
}

// Posted messages of one thread are handled in order: once a marker posted last has
// taken effect, everything the Data thread was posted before has been handled. The
// marker is the list's horizontal extent, which shows nowhere without a horizontal
// scroll bar.
void DataWindowView::flush() const
{
    // Static and incremented before each post, so each flush waits for a value that no earlier
    // flush has already left in the list.
    static WPARAM marker = 0x7FFF0000;
    HWND list = control(IDC_DATA_LIST);
    ++marker;
    // Posted rather than sent, so the marker queues behind everything posted earlier instead of
    // being handled ahead of it.
    PostMessageA(list, LB_SETHORIZONTALEXTENT, marker, 0);
    // Throws instead of recording a failed check, because later steps would read a list that has
    // not caught up.
    if (!SorvexWindow::waitUntil(
            [&] { return static_cast<WPARAM>(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0)) == marker; },
            kWaitTimeout))
        throw std::runtime_error("the Data window's posted messages were not handled");
}

namespace {

bool isEnabled(SorvexWindow& sorvex, int id)
{
    return IsWindowEnabled(sorvex.control(id)) != FALSE;
}

}  // namespace

bool statisticsEnabled(SorvexWindow& sorvex)
{
    // This is not the negation of statisticsDisabled: with some of the three enabled and others
    // disabled, both functions return false.
    return isEnabled(sorvex, IDC_SUM) && isEnabled(sorvex, IDC_AVERAGE) && isEnabled(sorvex, IDC_STANDARD_DEVIATION);
}

bool statisticsDisabled(SorvexWindow& sorvex)
{
    return !isEnabled(sorvex, IDC_SUM) && !isEnabled(sorvex, IDC_AVERAGE) && !isEnabled(sorvex, IDC_STANDARD_DEVIATION);
}

DataWindowView openDataWindow(SorvexWindow& sorvex, Checks& check)
{
    sorvex.click(IDC_DATA);
    DataWindowView data;
    check.that(SorvexWindow::waitUntil([&] { return (data.window = sorvex.anyWindow("Data")) != nullptr; },
                                       kWaitTimeout),
               "\"Data\" opens the Data window");
    // The check records the failure; the throw stops the scenario, because every later step needs
    // the handle.
    if (!data.window)
        throw std::runtime_error("no Data window");
    return data;
}

void closeDataWindow(SorvexWindow& sorvex, Checks& check, const DataWindowView& data)
{
    PostMessageA(data.window, WM_SYSCOMMAND, SC_CLOSE, 0);
    // Both conditions are needed: the window being gone alone does not show that the main window
    // has reacted.
    check.that(SorvexWindow::waitUntil([&] { return !IsWindow(data.window) && statisticsDisabled(sorvex); },
                                       kWaitTimeout),
               "the close box closes the Data window and disables Sum, Avg, stddev");
}
