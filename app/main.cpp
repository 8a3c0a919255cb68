// Sorvex's entry point: the main window, its ArgumentList and the message loop.
#include <windows.h>

#include <commctrl.h>

#include "app/instance.h"
#include "app/kept_stack_win32.h"
#include "app/keyboard.h"
#include "app/main_dialog.h"
#include "resources/resource_ids.h"
#include "stack/argument_list.h"
#include "calculator/held_digit_budget.h"

HINSTANCE g_instance = nullptr;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    g_instance = instance;
    // The manifest asks for the themed controls of Common Controls 6, in their library.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HWND window = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, mainDialogProc, 0);
    if (!window)
        return 1;
    ArgumentList* list = new ArgumentList(window);
    list->calculator.maxHeldDigits = heldDigitBudget(physicalMemory());
    // A pointer-sized slot: GWL_USERDATA would cut a 64-bit address to 32 bits.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(list));
    // The fields' own change notifications set g_precision and g_displayDigits.
    SetDlgItemTextA(window, IDC_PRECISION, "1024");
    SetDlgItemTextA(window, IDC_DISPLAY, "25");
    restoreKeptStack(window, *list);

    // IsDialogMessageA delivers the messages of the window and its controls and does
    // the keyboard handling: Tab, Return for "Enter", Esc as IDCANCEL (ignored). The
    // window's own keys come first.
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        if (!translateKey(window, message))
            IsDialogMessageA(window, &message);

    // The close box has let go of the list already, File > Exit has not. With no list,
    // the window turns away what the Data thread still sends, and that thread ends
    // before the list, and before the global numbers after WinMain returns.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    list->endDataWindow();
    keepStackAtExit(window, *list);
    delete list;
    return static_cast<int>(message.wParam);
}
