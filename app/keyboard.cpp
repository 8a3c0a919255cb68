#include "app/keyboard.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/instance.h"
#include "resources/resource_ids.h"
#include "stack/argument_list.h"
#include "app/key_commands.h"

namespace {

// The buttons of the main window that run a command, "Data" aside: it opens a window
// of its own, which takes the focus.
bool isCommandButton(int id)
{
    return id == IDC_PLUS || id == IDC_SCIENTIFIC || (id >= IDC_MINUS && id <= IDC_RANDOM);
}

// The ids of the keys, the Edit menu and the Stack menu, which runKeyCommand carries out.
bool isKeyOrMenuCommand(int id)
{
    return (id >= IDM_UNDO && id <= IDK_COPY_NUMBER) || (id >= IDM_SWAP && id <= IDM_CLEAR_STACK) ||
           (id >= IDM_MOD && id <= IDM_INTEGER_SQUARE_ROOT) ||
           (id >= IDM_SINE && id <= IDM_CATALAN) || (id >= IDM_LN && id <= IDM_EULER_GAMMA);
}

HACCEL mainWindowKeys()
{
    static HACCEL keys = [] {
        std::vector<ACCEL> table;
        for (size_t i = 0; i < kKeyBindingCount; ++i) {
            const KeyBinding& binding = kKeyBindings[i];
            BYTE flags = FVIRTKEY;
            if (binding.modifiers & kControl)
                flags |= FCONTROL;
            if (binding.modifiers & kShift)
                flags |= FSHIFT;
            table.push_back(ACCEL{flags, static_cast<WORD>(binding.virtualKey), static_cast<WORD>(binding.commandId)});
        }
        return CreateAcceleratorTableA(table.data(), static_cast<int>(table.size()));
    }();
    return keys;
}

// Selected, the text is replaced by whatever the user types next.
void focusArgument(HWND window)
{
    HWND field = GetDlgItem(window, IDC_ARGUMENT);
    SendMessageA(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
    SendMessageA(field, EM_SETSEL, 0, -1);
}

// The edit field of the main window that has the focus, or null.
HWND focusedField(HWND window)
{
    HWND focus = GetFocus();
    if (!focus || GetParent(focus) != window)
        return nullptr;
    char className[16];
    GetClassNameA(focus, className, sizeof className);
    return lstrcmpiA(className, "Edit") == 0 ? focus : nullptr;
}

bool hasSelection(HWND field)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start < end;
}

// Ctrl+Z takes back the typing in a field that has some: in "Precision" and "Display"
// always, in "Argument" while its text has not been entered. The text it goes back to
// is one entered before, or none; so the next Ctrl+Z takes back a change of the stack.
bool undoTyping(HWND window, ArgumentList& list)
{
    HWND field = focusedField(window);
    const int id = field ? GetDlgCtrlID(field) : 0;
    if (id != IDC_PRECISION && id != IDC_DISPLAY && !(id == IDC_ARGUMENT && list.argumentEdited))
        return false;
    SendMessageA(field, WM_UNDO, 0, 0);
    if (id == IDC_ARGUMENT)
        list.argumentEdited = false;
    return true;
}

// Ctrl+C copies the selection of the edit field that has the focus, if it has one.
bool copySelection(HWND window)
{
    HWND field = focusedField(window);
    if (!field || !hasSelection(field))
        return false;
    SendMessageA(field, WM_COPY, 0, 0);
    return true;
}

// Size of a control in the dialog's client coordinates.
RECT controlRect(HWND dialog, HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The lines of `text` in a control's font: as wide as the longest, as tall as all.
SIZE textExtent(HWND control, const std::string& text)
{
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT extent{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return SIZE{extent.right, extent.bottom};
}

// A box grown downward may reach past the bottom of the screen, taking OK with it: it
// moves up until it fits the work area, or its top reaches the work area's top.
void keepOnScreen(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    RECT box;
    GetWindowRect(window, &box);
    const LONG overhang = box.bottom - monitor.rcWork.bottom;
    if (overhang <= 0)
        return;
    const LONG top = std::max(monitor.rcWork.top, box.top - overhang);
    SetWindowPos(window, nullptr, box.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The table outgrows the columns the resource gives it as keys are added: the columns
// grow to its lines, the commands' column (the right one) to its longest name, and the
// OK button and the dialog move and grow with them, so no row is cut off.
void fitKeysColumns(HWND dialog, const std::string& keys, const std::string& commands)
{
    HWND keysColumn = GetDlgItem(dialog, IDC_KEYS_KEYS);
    HWND commandsColumn = GetDlgItem(dialog, IDC_KEYS_COMMANDS);
    const RECT keysRect = controlRect(dialog, keysColumn);
    const RECT commandsRect = controlRect(dialog, commandsColumn);
    const SIZE keysExtent = textExtent(keysColumn, keys);
    const SIZE commandsExtent = textExtent(commandsColumn, commands);
    const LONG height = commandsRect.bottom - commandsRect.top;
    const LONG width = commandsRect.right - commandsRect.left;
    const LONG taller = std::max<LONG>(0, std::max(keysExtent.cy, commandsExtent.cy) - height);
    const LONG wider = std::max<LONG>(0, commandsExtent.cx - width);
    if (taller == 0 && wider == 0)
        return;
    const UINT resize = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(keysColumn, nullptr, 0, 0, keysRect.right - keysRect.left, height + taller, resize);
    SetWindowPos(commandsColumn, nullptr, 0, 0, width + wider, height + taller, resize);
    HWND ok = GetDlgItem(dialog, IDOK);
    const RECT okRect = controlRect(dialog, ok);
    SetWindowPos(ok, nullptr, okRect.left + wider, okRect.top + taller, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT dialogRect;
    GetWindowRect(dialog, &dialogRect);
    SetWindowPos(dialog, nullptr, 0, 0, dialogRect.right - dialogRect.left + wider,
                 dialogRect.bottom - dialogRect.top + taller, resize);
    keepOnScreen(dialog);
}

// Help > Keys: Return, then the table of keys in its order, a line each in the two
// columns. OK, Return, Esc and the close box close it.
INT_PTR CALLBACK keysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        std::string keys = std::string(kDefaultButtonKey.keys) + "\n";
        std::string commands = std::string(kDefaultButtonKey.command) + "\n";
        for (size_t i = 0; i < kKeyBindingCount; ++i) {
            keys += std::string(kKeyBindings[i].keys) + "\n";
            commands += std::string(kKeyBindings[i].command) + "\n";
        }
        fitKeysColumns(dialog, keys, commands);
        SetDlgItemTextA(dialog, IDC_KEYS_KEYS, keys.c_str());
        SetDlgItemTextA(dialog, IDC_KEYS_COMMANDS, commands.c_str());
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
            return FALSE;
        EndDialog(dialog, 0);
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

void showKeys(HWND window)
{
    DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_KEYS), window, keysDialogProc, 0);
}

// Commands after which the focus stays where it is: the copy leaves the row selected
// for the next, "Data" gives the focus to its window.
bool keepsFocus(int id)
{
    return id == IDK_COPY_NUMBER || id == IDM_COPY_NUMBER || id == IDK_DATA;
}

}  // namespace

bool translateKey(HWND window, MSG& message)
{
    return TranslateAcceleratorA(window, mainWindowKeys(), &message) != 0;
}

bool runKeyboardCommand(HWND window, ArgumentList* list, WPARAM wParam)
{
    const int id = LOWORD(wParam);
    if (id == IDC_ARGUMENT) {
        if (list && HIWORD(wParam) == EN_CHANGE)
            list->argumentEdited = true;
        return true;
    }
    if (id == IDM_KEYS) {
        showKeys(window);
        return true;
    }
    if (!list || !isKeyOrMenuCommand(id))
        return false;
    if ((id == IDK_UNDO && undoTyping(window, *list)) || (id == IDK_COPY_NUMBER && copySelection(window)))
        return true;
    runKeyCommand(*list, id);
    if (!keepsFocus(id))
        focusArgument(window);
    return true;
}

void returnFocusAfterButton(HWND window, WPARAM wParam)
{
    if (HIWORD(wParam) == BN_CLICKED && isCommandButton(LOWORD(wParam)))
        focusArgument(window);
}

// A menu from the keyboard (Shift+F10) comes up at the selected row.
bool showRowMenu(HWND window, ArgumentList* list, WPARAM wParam, LPARAM lParam)
{
    HWND box = GetDlgItem(window, IDC_ARGUMENT_LIST);
    if (reinterpret_cast<HWND>(wParam) != box || !list)
        return false;
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (lParam == -1) {
        RECT row{};
        SendMessageA(box, LB_GETITEMRECT, static_cast<WPARAM>(SendMessageA(box, LB_GETCURSEL, 0, 0)), reinterpret_cast<LPARAM>(&row));
        at = POINT{row.left, row.bottom};
        ClientToScreen(box, &at);
    } else {
        POINT inBox = at;
        ScreenToClient(box, &inBox);
        LRESULT hit = SendMessageA(box, LB_ITEMFROMPOINT, 0, MAKELPARAM(inBox.x, inBox.y));
        if (HIWORD(hit) == 0) {
            SendMessageA(box, LB_SETCURSEL, LOWORD(hit), 0);
            list->showSelectedArgument();
        }
    }
    HMENU menu = CreatePopupMenu();
    const UINT onRow = MF_STRING | (list->calculator.count > 0 ? 0 : MF_GRAYED);
    AppendMenuA(menu, onRow, IDM_COPY_NUMBER, "Copy &Number\tCtrl+C");
    AppendMenuA(menu, onRow, IDM_PICK, "&Pick\tInsert");
    int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
    DestroyMenu(menu);
    if (chosen == IDM_COPY_NUMBER || chosen == IDM_PICK)
        runKeyCommand(*list, chosen);
    return true;
}
