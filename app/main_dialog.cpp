#include "app/main_dialog.h"

#include <functional>
#include <new>

#include "app/about_dialog.h"
#include "app/file_menu.h"
#include "app/instance.h"
#include "app/kept_stack_win32.h"
#include "app/keyboard.h"
#include "app/last_argument_field.h"
#include "app/program_allocation.h"
#include "datawindow/data_requests.h"
#include "resources/resource_ids.h"
#include "stack/argument_list.h"
#include "app/command_handles.h"
#include "stack/computation.h"

namespace {

// The main window's own commands, by control id; its buttons of the calculator's
// commands are found in app/command_handles.h.
struct WindowCommand {
    int controlId;
    void (ArgumentList::*run)();
};

constexpr WindowCommand kWindowCommands[] = {
    {IDC_ARGUMENT_LIST, &ArgumentList::showSelectedArgument},
    {IDC_PRECISION, &ArgumentList::readPrecision},
    {IDC_SCIENTIFIC, &ArgumentList::toggleScientific},
    {IDC_ENTER, &ArgumentList::enterArgument},
    {IDC_DATA, &ArgumentList::openDataWindow},
    {IDC_DISPLAY, &ArgumentList::readDisplayDigits},
    {IDM_DEGREES, &ArgumentList::toggleDegrees},
};

// The command a control runs, or null.
std::function<void(ArgumentList&)> commandOfControl(int id)
{
    if (const CommandHandles* handles = commandOfButton(id))
        return [command = handles->command](ArgumentList& list) { list.run(command); };
    for (const WindowCommand& command : kWindowCommands)
        if (command.controlId == id)
            return [run = command.run](ArgumentList& list) { (list.*run)(); };
    return nullptr;
}

ArgumentList* attachedList(HWND window)
{
    return reinterpret_cast<ArgumentList*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void setIcons(HWND window)
{
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIconA(g_instance, MAKEINTRESOURCEA(IDI_SORVEX))));
    SendMessageA(window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadIconA(g_instance, MAKEINTRESOURCEA(IDI_SORVEX_SMALL))));
}

// The fields the user types or pastes into.
constexpr int kTypedFields[] = {IDC_ARGUMENT, IDC_PRECISION, IDC_DISPLAY};

// An edit field takes some 30000 characters unless told otherwise, and cuts a longer
// paste without a word: a long number would be entered short. 0 asks for the most the
// field can hold.
void liftTextLimits(HWND window)
{
    for (int id : kTypedFields)
        SendDlgItemMessageA(window, id, EM_SETLIMITTEXT, 0, 0);
}

// Running out of memory is a refusal: the commands throw with everything as it was.
template <typename Command>
void refusingOutOfMemory(HWND window, Command run)
{
    try {
        run();
    } catch (const std::bad_alloc&) {
        showError(window, "Not enough memory");
    }
}

// The settings fields and "Scientific" follow the user at once, even while a command
// computes; the settings themselves, which the computation reads, catch up once it ends.
bool isSetting(int id)
{
    return id == IDC_PRECISION || id == IDC_DISPLAY || id == IDC_SCIENTIFIC;
}

// While a command computes, every other command, from a button, a key or a menu, is
// turned away rather than kept for later; File > Exit cancels it, and so does Esc.
// What is typed into "Argument" meanwhile is still noted.
bool turnedAwayWhileComputing(int id)
{
    if (id == IDM_EXIT || id == IDCANCEL)
        cancelComputation();
    return computationRunning() && id != IDM_EXIT && id != IDC_ARGUMENT && !isSetting(id);
}

// The notification code is not looked at: every notification of a control runs its
// command, so the settings fields are read again as the user types.
INT_PTR runCommand(HWND window, int id)
{
    if (id == IDM_ABOUT) {
        DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_ABOUT), window, aboutDialogProc, 0);
        return TRUE;
    }
    if (id == IDM_EXIT) {
        EndDialog(window, 0);
        PostQuitMessage(0);
        return TRUE;
    }
    ArgumentList* list = attachedList(window);
    if (!list)
        return FALSE;
    // Only a file command can run out of memory here: any other id is turned back at once.
    bool ranFileCommand = true;
    refusingOutOfMemory(window, [&] { ranFileCommand = runFileCommand(window, *list, id); });
    if (ranFileCommand)
        return TRUE;
    std::function<void(ArgumentList&)> command = commandOfControl(id);
    if (!command)
        return FALSE;
    if (computationRunning()) {
        afterComputation([list, command] { command(*list); });  // a setting: see isSetting
        return TRUE;
    }
    // A command's freed blocks stay for the next one, within the cache's cap
    // (app/block_cache.h), as the engine keeps its transform's buffers.
    refusingOutOfMemory(window, [list, &command] { command(*list); });
    return TRUE;
}

// The window lets go of its list, so a command still on its way finds none; the list
// itself goes when the loop has ended (WinMain), after the Data window's thread: a
// command below this one may still be using it. The window itself stays.
void closeMainWindow(HWND window)
{
    cancelComputation();
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    PostQuitMessage(0);
}

// Sent by the Data thread, which waits for the answer; it reaches the thread through
// the dialog's message result.
INT_PTR runRequest(HWND window, WPARAM request, LPARAM dataDialog)
{
    bool done = false;
    refusingOutOfMemory(window, [&] {
        done = runDataRequest(attachedList(window), static_cast<DataRequest>(request),
                              reinterpret_cast<HWND>(dataDialog));
    });
    SetWindowLongPtrA(window, DWLP_MSGRESULT, done ? 1 : 0);
    return TRUE;
}

}  // namespace

INT_PTR CALLBACK mainDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        setIcons(window);
        liftTextLimits(window);
        showNumbersInLines(GetDlgItem(window, IDC_LAST_ARGUMENT));
        return TRUE;
    case WM_COMMAND:
        if (turnedAwayWhileComputing(LOWORD(wParam)))
            return TRUE;
        if (runKeyboardCommand(window, attachedList(window), wParam))
            return TRUE;
        if (!runCommand(window, LOWORD(wParam)))
            return FALSE;
        returnFocusAfterButton(window, wParam);
        return TRUE;
    case WM_CONTEXTMENU:
        if (computationRunning())
            return TRUE;
        return showRowMenu(window, attachedList(window), wParam, lParam) ? TRUE : FALSE;
    case WM_CLOSE:
        closeMainWindow(window);
        return TRUE;
    case kDataRequestMessage:
        return runRequest(window, wParam, lParam);
    case WM_ENDSESSION:
        // Windows is shutting down or the user logs off: the process ends without
        // reaching the end of WinMain, so the stack is kept now.
        if (wParam && attachedList(window))
            keepStackAtExit(window, *attachedList(window));
        return TRUE;
    default:
        return FALSE;
    }
}
