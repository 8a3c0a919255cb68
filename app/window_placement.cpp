/*
 * Moves a window next to the main window, inside the work area of the main window's monitor.
 * placeBesideMainWindow tries four spots in order, right, left, below and above, and takes the
 * first that fitsWithin the work area. When none fits, it clamps a spot at the right edge of the
 * main window or its buttons, whichever is further right, into that area.
 */
#include "app/window_placement.h"

#include <algorithm>

#include "resources/resource_ids.h"

namespace {

// True only when the whole rectangle lies inside the area; touching an edge counts as inside.
bool fitsWithin(const RECT& area, LONG left, LONG top, LONG width, LONG height)
{
    return left >= area.left && top >= area.top && left + width <= area.right && top + height <= area.bottom;
}

// The screen rectangle of the command buttons: from "+", top left, to "Data", bottom right.
RECT buttonsOf(HWND mainWindow)
{
    RECT first;
    RECT last;
    GetWindowRect(GetDlgItem(mainWindow, IDC_PLUS), &first);
    GetWindowRect(GetDlgItem(mainWindow, IDC_DATA), &last);
    return RECT{first.left, first.top, last.right, last.bottom};
}

}  // namespace

void placeBesideMainWindow(HWND shown, HWND mainWindow)
{
    RECT main;
    RECT own;
    GetWindowRect(mainWindow, &main);
    GetWindowRect(shown, &own);
    const LONG width = own.right - own.left;
    const LONG height = own.bottom - own.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The nearest monitor is used even when the main window lies off every screen, and rcWork
    // leaves out the taskbar.
    GetMonitorInfoA(MonitorFromWindow(mainWindow, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;

    const POINT beside[] = {
        {main.right, main.top},            // right
        {main.left - width, main.top},     // left
        {main.left, main.bottom},          // below
        {main.left, main.top - height},    // above
    };
    POINT at{};
    bool placed = false;
    for (const POINT& place : beside) {
        if (fitsWithin(area, place.x, place.y, width, height)) {
            at = place;
            placed = true;
            break;
        }
    }
    if (!placed) {
        const RECT buttons = buttonsOf(mainWindow);
        // Example: work area 0 to 1920, width 400, main.right 1700 gives min(1700, 1520) = 1520,
        // so the window is pushed left to fit. A window wider than the area gets area.left, which
        // keeps its left edge on screen.
        at.x = std::max(area.left, std::min<LONG>(std::max(main.right, buttons.right), area.right - width));
        at.y = std::max(area.top, std::min<LONG>(main.top, area.bottom - height));
    }
    SetWindowPos(shown, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
