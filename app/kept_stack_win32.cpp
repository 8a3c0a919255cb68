#include "app/kept_stack_win32.h"

#include <shlobj.h>

#include <string>

#include "resources/resource_ids.h"
#include "stack/kept_stack.h"
#include "stack/window_services.h"

namespace {

// The folder named by SORVEX_STATE_DIR, else the Sorvex folder of the user's
// application data; empty when neither can be found.
std::string stateFolder()
{
    char path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("SORVEX_STATE_DIR", path, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
        return path;
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
        return std::string();
    return std::string(path) + "\\Sorvex";
}

// Read once, at the first use: the choice, and what a start found of the state file.
KeptStack& keptStack()
{
    static KeptStack kept(stateFolder());
    return kept;
}

void showChoice(HWND window)
{
    CheckMenuItem(GetMenu(window), IDM_KEEP_STACK, MF_BYCOMMAND | (keptStack().isOn() ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

void restoreKeptStack(HWND window, ArgumentList& list)
{
    keptStack().restore(list);
    showChoice(window);
}

// The folder is made only when the user first makes a choice: a run that never does
// writes nothing.
void toggleKeepingStack(HWND window)
{
    CreateDirectoryA(stateFolder().c_str(), nullptr);
    if (!keptStack().choose(!keptStack().isOn()))
        showError(window, "Cannot save the choice");
    showChoice(window);
}

void keepStackAtExit(HWND window, const ArgumentList& list)
{
    if (const char* refusal = keptStack().keep(list))
        showError(window, refusal);
}
